import QtQuick
import Tavrin.Kit

// The weather now with its outlook, over the coming days where there is room for them.
Piece {
    id: root

    Symbol {
        id: symbol
        anchors.verticalCenter: now.verticalCenter
        name: root.values.symbol
        size: 24
        multicolour: true
    }

    Column {
        id: now
        x: symbol.width + 10
        width: root.width - x
        spacing: 2

        Label { width: now.width; text: root.values.primary; size: 14; weight: Font.Bold }
        Label { width: now.width; text: root.values.secondary; size: 10.5; color: Ink.secondary; lines: 2 }
    }

    WidgetList {
        y: now.y + now.height + 6
        width: root.width
        widget: root.widget
        values: root.values
    }
}
