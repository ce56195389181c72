import QtQuick
import Tavrin.Home
import Tavrin.Kit

// A widget's symbol and title, and a short status at the right.
Item {
    id: root

    required property var kind
    property string meta

    height: 14

    Symbol {
        width: 12
        height: root.height
        name: root.kind.symbol
        size: WidgetSymbol.size
        weight: WidgetSymbol.weight
        color: root.kind.color
    }

    Label {
        id: title
        x: 17
        height: root.height
        text: root.kind.title
        size: 10
        weight: Font.DemiBold
        color: Ink.white(0.66)
    }

    Label {
        x: title.x + title.width + 14
        width: root.width - x
        height: root.height
        text: root.meta
        size: 10
        color: Ink.secondary
        horizontalAlignment: Text.AlignRight
    }
}
