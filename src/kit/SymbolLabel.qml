import QtQuick
import Tavrin.Kit

// A symbol followed by a text, centred together. Either may be empty; the text is cut when room runs out.
Item {
    id: root

    property alias symbol: image.name
    property alias text: label.text
    property alias size: label.size
    property alias weight: label.weight
    property alias design: label.design
    property alias color: label.color
    property alias symbolSize: image.size
    property alias symbolWeight: image.weight
    property alias symbolColor: image.color
    property real spacing: 5
    readonly property real textStart: symbol ? image.width + (text ? spacing : 0) : 0

    implicitWidth: textStart + Math.ceil(label.implicitWidth)
    implicitHeight: Math.max(label.implicitHeight, symbol ? image.height : 0)

    Symbol {
        id: image
        x: Math.max(0, Math.round((root.width - root.implicitWidth) / 2))
        anchors.verticalCenter: parent.verticalCenter
        visible: name !== ""
        size: label.size
        weight: label.weight
        color: label.color
    }

    Label {
        id: label
        x: image.x + root.textStart
        width: Math.min(Math.ceil(implicitWidth), root.width - x)
        anchors.verticalCenter: parent.verticalCenter
    }
}
