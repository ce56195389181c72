import QtQuick
import Tavrin.Timers

// The timer dial beside the focus plan, which stands over the stopwatch and the water.
Item {
    id: root

    required property TimersHubTool tool
    readonly property real gap: 8

    TimerDialCard {
        id: dial
        width: 196
        height: root.height
        tool: root.tool.time
    }

    FocusPlanCard {
        id: plan
        anchors { left: dial.right; leftMargin: root.gap; right: parent.right }
        height: 148
        tool: root.tool.focus
    }

    StopwatchCard {
        anchors { left: plan.left; right: water.left; rightMargin: root.gap; top: water.top; bottom: water.bottom }
        tool: root.tool.time
    }

    WaterCard {
        id: water
        anchors { right: parent.right; top: plan.bottom; topMargin: root.gap; bottom: parent.bottom }
        width: 104
        water: root.tool.water
    }
}
