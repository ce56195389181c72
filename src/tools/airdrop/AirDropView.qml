import QtQuick
import QtQuick.Layouts
import Tavrin.AirDrop
import Tavrin.Kit

// The drop card, and beside it what to do next. The whole page takes drops.
FileDropArea {
    id: root

    required property AirDropTool tool

    take: urls => tool.accept(urls)
    Component.onCompleted: tool.lookForSender()

    RowLayout {
        width: parent.width
        spacing: 16

        DropCard {
            implicitWidth: 180
            title: "Drop files to AirDrop"
            symbol: "dot.radiowaves.left.and.right"
            isTargeted: root.containsDrag
        }

        ColumnLayout {
            spacing: 6

            Label { text: "AirDrop"; size: 15; weight: Font.DemiBold }
            Hint { text: root.tool.hint }
        }
    }
}
