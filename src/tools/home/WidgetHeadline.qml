import QtQuick
import Tavrin.Kit

// One large line for a glance, over a small one; the weather puts its symbol before them.
Piece {
    id: root

    Symbol {
        id: symbol
        anchors.verticalCenter: parent.verticalCenter
        name: root.values.symbol ?? ""
        size: 20
        multicolour: true
    }

    Column {
        x: symbol.name ? symbol.width + 8 : 0
        width: root.width - x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Label {
            width: parent.width
            text: root.values.primary
            size: root.values.large ? 18 : 15
            weight: Font.Bold
            design: Type.rounded
        }

        Label { width: parent.width; visible: text !== ""; text: root.values.secondary; size: 11; color: Ink.secondary }
    }
}
