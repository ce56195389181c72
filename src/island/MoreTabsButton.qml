import QtQuick
import Tavrin.Island
import Tavrin.Kit

// The last button of the tab row, with the number of tools that have no tab.
PlainButton {
    id: root

    property int count
    property bool isActive

    width: 56
    height: 44
    radius: 10
    fill: Ink.white(isActive ? 0.16 : hovered ? 0.12 : 0.08)
    label: `Show all tools, ${count} more`
    help: "Show all tools"
    contentItem: TabFace {
        symbol: TabSymbol.allTools
        text: `+${root.count} more`
        size: 9
        weight: Font.DemiBold
        color: Ink.white(root.isActive || root.hovered ? 1 : 0.8)
    }
}
