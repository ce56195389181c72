import QtQuick
import Tavrin.Kit

// A small capsule button of the hub's cards.
TextButton {
    implicitHeight: 24
    horizontalPadding: 9
    size: 10.5
    weight: Font.DemiBold
    fill: Ink.white(0.08)
}
