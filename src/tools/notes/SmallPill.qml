import QtQuick
import Tavrin.Kit

// A small capsule button of the note editor.
TextButton {
    implicitHeight: 24
    horizontalPadding: 8
    spacing: 4
    size: 10.5
    weight: Font.DemiBold
}
