import QtQuick
import Tavrin.Kit

// A small capsule button of the pinned note.
TextButton {
    property bool highlighted: false

    height: 22
    horizontalPadding: 9
    size: 10.5
    weight: Font.DemiBold
    color: highlighted ? Ink.rgb(1, 0.82, 0.54) : Ink.primary
    fill: highlighted ? Ink.alpha(Ink.amber, 0.25) : Ink.white(0.14)
}
