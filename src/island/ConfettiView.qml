import QtQuick
import Tavrin.Island
import Tavrin.Kit

// The confetti of a celebration, springing from the notch.
ConfettiCanvas {
    width: 600
    height: 460
    time: timeline.time

    Timeline { id: timeline }
}
