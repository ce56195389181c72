import QtQuick
import QtQuick.Layouts
import Tavrin.Files
import Tavrin.Kit

// The file and its conversions on the left, their results on the right. The whole page takes drops.
FileDropArea {
    id: root

    required property FilesTool tool
    readonly property real leftWidth: 250

    take: urls => tool.accept(urls)

    FilesDropZone {
        width: root.leftWidth
        height: root.height
        visible: root.tool.file === ""
        isTargeted: root.containsDrag
        onChoosing: root.tool.choose()
    }

    ColumnLayout {
        width: root.leftWidth
        height: root.height
        visible: root.tool.file !== ""
        spacing: 8

        FileCard { tool: root.tool }
        RecipesCard { Layout.fillHeight: true; tool: root.tool }
    }

    ReadyCard {
        x: root.leftWidth + 8
        width: root.width - x
        height: root.height
        tool: root.tool
    }
}
