import QtQuick
import Tavrin.Kit
import Tavrin.System

// Whether the machine is kept awake, and for how long it may be.
DiscPage {
    id: root

    required property SystemTool tool

    symbol: tool.keepAwakeOn ? "cup.and.saucer.fill" : "cup.and.saucer"
    color: tool.keepAwakeOn ? Ink.orange : Ink.primary

    Label { text: "Keep awake"; size: 16; weight: Font.DemiBold }
    Label { text: root.tool.keepAwakeText; color: Ink.secondary }

    Row {
        spacing: 6

        PillButton { title: "30 min"; symbol: "clock"; onClicked: root.tool.keepAwake(30) }
        PillButton { title: "1 hour"; symbol: "clock"; onClicked: root.tool.keepAwake(60) }
        PillButton { title: "2 hours"; symbol: "clock"; onClicked: root.tool.keepAwake(120) }
        PillButton { title: "Until off"; symbol: "infinity"; onClicked: root.tool.keepAwake() }
        PillButton {
            visible: root.tool.keepAwakeOn
            title: "Turn off"
            symbol: "xmark"
            prominent: true
            onClicked: root.tool.stopKeepAwake()
        }
    }
}
