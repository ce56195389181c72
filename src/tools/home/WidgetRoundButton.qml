import QtQuick
import Tavrin.Kit

// A round transport button.
TextButton {
    property bool prominent: false
    property real diameter

    width: diameter
    height: diameter
    size: diameter * 0.4
    weight: Font.Bold
    color: prominent ? "black" : Ink.primary
    fill: Ink.white(prominent ? 1 : 0.12)
    help: label
}
