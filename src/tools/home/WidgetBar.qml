import QtQuick
import Tavrin.Kit

// A labelled bar with its value.
Piece {
    id: root

    height: 14

    Accessible.role: Accessible.ProgressBar
    Accessible.name: `${values.label}, ${values.value}`

    Label {
        id: label
        width: root.values.labelWidth
        height: root.height
        text: root.values.label
        size: 10.5
        color: Ink.white(0.72)
        Accessible.ignored: true
    }

    Bar {
        x: label.width + 8
        y: 5
        width: value.x - x - 8
        height: 5
        value: root.values.fraction
        color: root.values.color
        minimumFill: 3
        Accessible.ignored: true
    }

    Label {
        id: value
        x: root.width - width
        width: Math.max(40, Math.min(Math.ceil(implicitWidth), root.width / 2))
        height: root.height
        text: root.values.value
        size: 10.5
        weight: Font.DemiBold
        design: Type.rounded
        horizontalAlignment: Text.AlignRight
        Accessible.ignored: true
    }
}
