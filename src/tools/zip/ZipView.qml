import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Zip

// The drop card, and beside it what the last drop came to. The whole page takes drops.
FileDropArea {
    id: root

    required property ZipTool tool

    take: urls => tool.accept(urls)

    DropCard {
        id: card
        width: 200
        title: "Drop files to zip, or a .zip to unpack"
        symbol: "doc.zipper"
        isTargeted: root.containsDrag
    }

    ColumnLayout {
        x: card.width + 16
        width: root.width - x
        spacing: 8

        Label { text: "Zip"; size: 15; weight: Font.DemiBold }
        Hint { text: "Several files go into one Archive.zip. New files are saved next to the originals, never replacing them." }
        OutputRow { Layout.fillWidth: true; status: root.tool.status; output: root.tool.output }
    }
}
