import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Shelf

// The files on the shelf in a row, and the actions of the selected one. The whole page takes drops.
FileDropArea {
    id: root

    required property ShelfTool tool
    readonly property bool isEmpty: tool.files.length === 0

    take: urls => tool.accept(urls)

    ColumnLayout {
        width: parent.width
        spacing: 9

        RowLayout {
            Label {
                Layout.fillWidth: true
                text: root.tool.headerText
                size: 11
                color: Ink.white(0.6)
            }

            TextButton {
                visible: !root.isEmpty
                title: "Clear all"
                color: Ink.white(0.6)
                onClicked: root.tool.clear()
            }
        }

        ScrollList {
            id: chips

            Layout.fillWidth: true
            implicitHeight: root.isEmpty ? 56 : 72
            orientation: ListView.Horizontal
            spacing: 6
            model: KeyedModel { rows: root.tool.files }
            delegate: FileChip {
                required property string row

                path: row
                isSelected: row === root.tool.selected
                onTapped: root.tool.selected = row
            }
            footer: Item {
                width: zone.x + zone.width
                height: chips.height

                DropZone {
                    id: zone
                    x: root.isEmpty ? 0 : chips.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    isTargeted: root.containsDrag
                    isEmpty: root.isEmpty
                }
            }
        }

        Row {
            visible: root.tool.selected !== ""
            spacing: 6

            PillButton { title: "Open"; symbol: "arrow.up.forward.app"; onClicked: Files.open(root.tool.selected) }
            PillButton { title: "Show in Folder"; symbol: "folder"; onClicked: Files.reveal(root.tool.selected) }
            PillButton { title: "Remove"; symbol: "xmark"; onClicked: root.tool.remove(root.tool.selected) }
        }
    }
}
