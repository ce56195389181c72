import QtQuick
import Tavrin.Kit
import Tavrin.Weather

// A small moving picture of the weather.
SkyCanvas {
    time: timeline.time

    // Each frame costs the closed island processor time, and at this size 30 a second look smooth.
    Timeline { id: timeline; interval: 1 / 30 }
}
