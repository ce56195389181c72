import QtQuick
import Tavrin.Island
import Tavrin.Kit

// A symbol over a line of text, as every button of the tab row has.
Item {
    property alias symbol: image.name
    property alias text: label.text
    property alias size: label.size
    property alias weight: label.weight
    property alias color: label.color

    Symbol {
        id: image
        anchors.horizontalCenter: parent.horizontalCenter
        y: 7
        height: 15
        size: TabSymbol.size
        weight: TabSymbol.weight
        color: label.color
    }

    Label {
        id: label
        x: 2
        y: image.y + image.height + 3
        width: parent.width - 4
        height: 12
        horizontalAlignment: Text.AlignHCenter
        minimumScale: 0.8
    }
}
