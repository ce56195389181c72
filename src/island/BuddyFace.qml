import QtQuick
import Tavrin.Island
import Tavrin.Kit

// The small living face of the island.
FaceCanvas {
    time: timeline.time

    Timeline { id: timeline; interval: 1 / 30 }
}
