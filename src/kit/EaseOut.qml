import QtQuick
import Tavrin.Kit

// An ease-out animation. Left as it is, it is the one with which the island opens.
PropertyAnimation {
    duration: Motion.openDuration
    easing.type: Easing.OutQuad
}
