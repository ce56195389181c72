import QtQuick
import QtQuick.Layouts
import Tavrin.Files
import Tavrin.Kit

// The file that the conversions apply to.
Card {
    id: root

    required property FilesTool tool

    padding: 12
    radius: 16

    RowLayout {
        spacing: 10

        FileIcon { path: root.tool.file; size: 40 }

        ColumnLayout {
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: Files.name(root.tool.file)
                weight: Font.Bold
                elide: Text.ElideMiddle
            }

            Label { Layout.fillWidth: true; text: root.tool.fileDetails; size: 10.5; color: Ink.secondary }
        }

        IconButton { symbol: "xmark"; label: "Remove file"; onClicked: root.tool.removeFile() }
    }
}
