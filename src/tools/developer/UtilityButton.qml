import QtQuick
import Tavrin.Kit

// The small capsule of one text utility.
TextButton {
    size: 10.5
    weight: Font.DemiBold
    horizontalPadding: 7
    verticalPadding: 4
    fill: Ink.white(0.1)
}
