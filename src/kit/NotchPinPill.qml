import QtQuick
import Tavrin.Kit

// Pins a tool's compact view to the closed island. It shows `isOn`; the caller toggles that when it is clicked.
TextButton {
    id: root

    property bool isOn
    // The pin alone, without its title.
    property bool compact

    implicitHeight: compact ? 20 : 22
    horizontalPadding: compact ? 6 : 8
    help: isOn ? "Remove from the notch" : "Show on the closed notch"
    label: help
    color: isOn ? "black" : Ink.primary
    fill: isOn ? Ink.amber : Ink.white(0.1)
    contentItem: SymbolLabel {
        symbol: root.isOn ? "pin.fill" : "pin"
        symbolSize: 9.5
        text: root.compact ? "" : root.isOn ? "On notch" : "Show on notch"
        size: 10.5
        weight: Font.DemiBold
        color: root.color
        spacing: 4
    }

    Behavior on color { Spring {} }
    Behavior on fill { Spring {} }
}
