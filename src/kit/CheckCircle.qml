import QtQuick
import Tavrin.Kit

// A done or not-done button. It keeps no state: a click is for the caller to act on.
PlainButton {
    id: root

    property bool isOn

    implicitWidth: 22
    implicitHeight: 22
    label: isOn ? "Mark not done" : "Mark done"
    contentItem: Symbol {
        name: root.isOn ? "checkmark.circle.fill" : "circle"
        size: 14
        weight: Font.DemiBold
        color: root.isOn ? Ink.green : Ink.white(0.6)
    }
}
