import QtQuick
import Tavrin.Kit

// A capsule track filled from the left to `value`, between 0 and 1.
Item {
    id: root

    property real value
    property alias color: filled.color
    property alias trackColor: track.color
    // The least width of the filled part, so that a small value still shows.
    property real minimumFill: 0

    implicitWidth: 100
    implicitHeight: 4

    Accessible.role: Accessible.ProgressBar

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: Ink.white(0.12)
    }

    Rectangle {
        id: filled
        width: Math.max(root.minimumFill, root.width * Math.min(root.value || 0, 1))
        height: root.height
        radius: height / 2
    }
}
