import QtQuick
import Tavrin.Kit

// The calculator's answer: one selectable line that shrinks to half its size before it is cut.
Item {
    id: root

    property string text

    implicitHeight: 34

    // Only a label can work out the size that fits, and only an editor can be selected in.
    Label {
        id: fit
        visible: false
        width: root.width
        text: root.text
        size: 28
        weight: Font.DemiBold
        design: Type.rounded
        minimumScale: 0.5
    }

    TextMetrics {
        id: cut
        font: line.font
        text: root.text
        elide: fit.truncated ? Text.ElideRight : Text.ElideNone
        elideWidth: root.width
    }

    SelectableText {
        id: line
        anchors.baseline: parent.top
        anchors.baselineOffset: 25
        text: cut.elidedText
        size: fit.fontInfo.pixelSize
        weight: fit.weight
        design: fit.design
        wrapMode: TextEdit.NoWrap
        Accessible.name: root.text
    }
}
