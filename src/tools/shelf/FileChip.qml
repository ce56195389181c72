import QtQuick
import Tavrin.Kit

// One file on the shelf: its icon over its name.
FileDragArea {
    id: root

    property bool isSelected

    width: 70
    height: 70
    help: label

    Rectangle {
        id: plate
        anchors.horizontalCenter: parent.horizontalCenter
        width: 52
        height: 52
        radius: 10
        color: Ink.white(root.isSelected ? 0.16 : 0)
        border.width: root.isSelected ? 1.5 : 0
        border.color: Ink.white(0.6)

        FileIcon { anchors.centerIn: parent; path: root.path; size: 44 }
    }

    Label {
        y: plate.height + 5
        width: parent.width
        text: root.label
        size: 10.5
        color: Ink.white(0.85)
        elide: Text.ElideMiddle
        horizontalAlignment: Text.AlignHCenter
    }
}
