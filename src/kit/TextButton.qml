import QtQuick
import Tavrin.Kit

// A button that is a title, with a symbol before it if it names one. Give it padding and a fill for a capsule.
PlainButton {
    id: root

    property string title
    property string symbol
    property real size: 11
    property int weight: Font.Normal
    property color color: Ink.primary

    label: title
    radius: fill.a > 0 ? height / 2 : 0
    spacing: 5
    contentItem: SymbolLabel {
        symbol: root.symbol
        text: root.title
        size: root.size
        weight: root.weight
        color: root.color
        spacing: root.spacing
    }
}
