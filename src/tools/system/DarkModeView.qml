import QtQuick
import Tavrin.Kit
import Tavrin.System

// Whether the desktop is dark or light, and the switch.
DiscPage {
    id: root

    required property SystemTool tool

    symbol: tool.darkMode ? "moon.fill" : "sun.max.fill"
    color: tool.darkMode ? Ink.primary : Ink.yellow

    Monitoring { engine: root.tool }
    Label { text: root.tool.darkMode ? "Dark mode is on" : "Light mode is on"; size: 16; weight: Font.DemiBold }
    Hint { text: "Switches your whole desktop." }

    PillButton {
        title: root.tool.darkMode ? "Switch to light" : "Switch to dark"
        symbol: root.tool.darkMode ? "sun.max.fill" : "moon.fill"
        prominent: true
        onClicked: root.tool.toggleDarkMode()
    }
}
