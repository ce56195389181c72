import QtQuick
import Tavrin.Developer
import Tavrin.Kit

// A selectable monospaced text of any length. Only the pieces in view are laid out.
ScrollList {
    id: root

    property string text
    property real size: 11
    property color color: Ink.primary

    model: LongText.pieces(text)
    delegate: SelectableText {
        required property string modelData

        width: root.width
        rightPadding: 6
        text: modelData
        size: root.size
        design: Type.monospaced
        color: root.color
    }
}
