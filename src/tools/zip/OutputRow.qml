import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// A status, and the file that was made, to be dragged out or revealed. Either may be empty.
RowLayout {
    id: root

    property string status
    property string output

    spacing: 8

    // Whole beside the chip; alone, cut in the middle, where a refusal names its entry.
    Label {
        Layout.fillWidth: !chip.visible
        Layout.preferredWidth: Math.ceil(implicitWidth)
        Layout.maximumWidth: Math.ceil(implicitWidth)
        visible: text !== ""
        text: root.status
        size: 11
        color: Ink.secondary
        elide: Text.ElideMiddle
    }

    FileDragArea {
        id: chip
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        implicitWidth: name.x + Math.ceil(name.implicitWidth) + 8
        implicitHeight: 26
        visible: path !== ""
        path: root.output
        help: "Drag the new file out"

        Rectangle { anchors.fill: parent; radius: height / 2; color: Ink.white(0.1) }
        FileIcon { id: icon; x: 8; y: 4; path: chip.path; size: 18 }

        Label {
            id: name
            x: icon.x + icon.size + 5
            width: chip.width - x - 8
            height: chip.height
            text: chip.label
            size: 11
            weight: Font.DemiBold
            elide: Text.ElideMiddle
        }
    }

    IconButton {
        visible: chip.visible
        symbol: "folder"
        label: "Show in Folder"
        onClicked: Files.reveal(root.output)
    }
}
