import QtQuick
import Tavrin.Kit
import Tavrin.System

// Dark mode on the system page.
SwitchTile {
    id: root

    required property SystemTool tool

    title: "Dark mode"
    status: tool.darkMode ? "On" : "Off"

    IconButton {
        symbol: root.tool.darkMode ? "sun.max.fill" : "moon.fill"
        label: root.tool.darkMode ? "Switch to light mode" : "Switch to dark mode"
        onClicked: root.tool.toggleDarkMode()
    }
}
