import QtQuick
import Tavrin.Kit

// A row's text, from `indent` on, with its detail at the right.
Piece {
    id: root

    property real indent
    property alias elide: text.elide
    property alias detailSize: detail.size

    height: 16

    TaskLabel {
        id: text
        x: root.indent
        width: detail.x - x - 12
        height: root.height
        text: root.values.text
        size: 11
        done: root.values.done ?? false
    }

    Label {
        id: detail
        x: root.width - width
        width: Math.min(Math.ceil(implicitWidth), root.width * 0.7)
        height: root.height
        text: root.values.right
        size: 10.5
        color: Ink.secondary
    }
}
