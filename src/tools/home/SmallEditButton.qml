import QtQuick
import Tavrin.Kit

// A square button of the edit bar, with a letter or a symbol.
PlainButton {
    id: root

    property string title
    property string symbol
    property bool isSelected: false
    property color tint: Ink.primary

    width: 22
    height: 22
    radius: 6
    fill: Ink.white(isSelected ? 1 : hovered ? 0.2 : 0.1)
    help: label
    contentItem: SymbolLabel {
        symbol: root.symbol
        symbolSize: 9.5
        text: root.title
        size: 10
        weight: Font.Bold
        design: Type.rounded
        color: root.isSelected ? "black" : root.tint
    }

    Accessible.selected: isSelected
}
