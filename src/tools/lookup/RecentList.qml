import QtQuick
import Tavrin.Kit

// A narrow column of recent answers.
Column {
    id: root

    property alias lines: rows.model

    width: 180
    spacing: 4

    Label { width: root.width; text: "Recent"; size: 11; color: Ink.secondary }

    Repeater {
        id: rows

        Label {
            required property string modelData

            width: root.width
            text: modelData
            size: 11
            design: Type.monospaced
            color: Ink.white(0.85)
        }
    }
}
