import QtQuick
import Tavrin.Kit
import Tavrin.System

// Keep awake on the system page.
SwitchTile {
    id: root

    required property SystemTool tool

    title: "Keep awake"
    status: tool.keepAwakeText

    TextButton {
        visible: root.tool.keepAwakeOn
        title: "Turn off"
        weight: Font.DemiBold
        horizontalPadding: 9
        verticalPadding: 5
        fill: Ink.white(0.14)
        onClicked: root.tool.stopKeepAwake()
    }

    MenuButton {
        readonly property var minutes: [30, 60, 120]

        visible: !root.tool.keepAwakeOn
        title: "Turn on"
        weight: Font.DemiBold
        horizontalPadding: 9
        verticalPadding: 5
        fill: Ink.white(0.14)
        items: ["30 minutes", "1 hour", "2 hours", "Until I turn it off"]
        onChosen: index => index < minutes.length ? root.tool.keepAwake(minutes[index]) : root.tool.keepAwake()
    }
}
