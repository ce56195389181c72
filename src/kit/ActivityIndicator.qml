import QtQuick
import Tavrin.Kit

// A small spinner for work of unknown length.
Ring {
    implicitWidth: 14
    implicitHeight: 14
    value: 0.3
    lineWidth: 2
    color: Ink.white(0.8)
    rotation: timeline.time % 1 * 360

    Accessible.role: Accessible.ProgressBar
    Accessible.name: "In progress"

    Timeline { id: timeline; interval: 1 / 30 }
}
