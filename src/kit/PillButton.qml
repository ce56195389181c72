import QtQuick
import Tavrin.Kit

// A capsule button with a symbol and a title.
TextButton {
    property bool prominent: false

    size: 11.5
    weight: Font.DemiBold
    horizontalPadding: 12
    verticalPadding: 7
    color: prominent ? "black" : Ink.primary
    fill: Ink.white(prominent ? (hovered ? 1 : 0.9) : (hovered ? 0.18 : 0.1))
    scale: hovered ? 1.04 : 1
    opacity: enabled ? 1 : 0.4

    Behavior on fill { ColorAnimation { duration: 150 } }
    Behavior on scale { Spring { response: 0.25; damping: 0.7 } }
}
