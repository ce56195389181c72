import QtQuick
import Tavrin.Kit

// What a widget says when it has nothing to show.
Piece {
    id: root

    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Label { width: root.width; text: root.values.title; weight: Font.DemiBold }
        Label { width: root.width; text: root.values.hint; size: 10.5; color: Ink.secondary; lines: 2 }
    }
}
