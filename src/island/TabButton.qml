import QtQuick
import Tavrin.Kit

// One tab of the row. The row draws the highlight of the selected one.
PlainButton {
    id: root

    required property var tool
    property bool isSelected

    height: 44
    radius: 10
    label: tool.name
    help: tool.name
    contentItem: TabFace {
        symbol: root.tool.symbol
        text: root.tool.label
        size: 9.5
        weight: Font.Medium
        color: Ink.white(root.isSelected ? 1 : root.hovered ? 0.9 : 0.62)
    }

    Accessible.role: Accessible.PageTab
    Accessible.selected: isSelected
}
