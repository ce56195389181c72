import QtQuick
import Tavrin.Kit

// A selectable text of any length. Only the pieces in view are laid out.
ScrollList {
    id: root

    property string text
    property real size: 11
    property string design: Type.monospaced
    property real horizontalPadding: 0
    property color color: Ink.primary

    // Each piece is laid out as it is made, so none is made before the pane has its width: at none, it would
    // be laid out a character to a line, and then again.
    readonly property bool hasWidth: width > 0

    model: hasWidth ? LongText.pieces(text) : []
    delegate: SelectableText {
        required property string modelData

        width: root.width
        leftPadding: root.horizontalPadding
        rightPadding: Math.max(6, root.horizontalPadding)
        text: modelData
        size: root.size
        design: root.design
        color: root.color
    }
}
