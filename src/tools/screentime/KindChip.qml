import QtQuick
import Tavrin.Kit

// A kind of activity with its time, to filter by.
PlainButton {
    id: root

    required property var chip

    implicitWidth: title.x + Math.ceil(natural.advanceWidth) + 7
    implicitHeight: 20
    radius: 10
    label: chip.text
    fill: Ink.white(chip.isSelected ? 0.14 : 0)
    border { width: 1; color: Ink.white(chip.isSelected ? 1 : 0.14) }

    Rectangle { x: 7; y: 7; width: 6; height: 6; radius: 3; color: root.chip.colour }

    Label {
        id: title
        x: 17
        width: root.width - x - 5
        height: root.height
        text: root.chip.text
        size: 9.5
        weight: Font.DemiBold
        minimumScale: 0.8
    }

    TextMetrics { id: natural; font: title.font; text: title.text }
}
