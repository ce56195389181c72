import QtQuick
import Tavrin.Kit
import Tavrin.ScreenTime

// One day of the week: its bar, stacked by kind, between its total and its letter.
PlainButton {
    id: root

    required property var row

    label: row.spoken
    contentItem: Column {
        spacing: 3

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.row.isSelected ? root.row.total : " "
            size: 9.5
            weight: Font.Bold
        }

        StackedBar {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 26
            height: Math.round(root.row.height)
            opacity: root.row.isSelected ? 1 : 0.75
            heights: root.row.heights
            colours: root.row.colours
            background: Ink.white(root.row.isEmpty ? 0.08 : 0)

            Rectangle {
                anchors.fill: parent
                anchors.margins: -2
                visible: root.row.isSelected
                radius: 6
                color: "transparent"
                border { width: 1.5; color: Ink.primary }
            }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.row.weekday
            size: 9.5
            weight: Font.Bold
            color: root.row.isSelected ? Ink.primary : Ink.secondary
        }
    }
}
