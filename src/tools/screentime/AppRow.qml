import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// One application with its time, and a bar that compares it with the most used.
ColumnLayout {
    id: root

    required property var row

    spacing: 3

    RowLayout {
        spacing: 7

        Rectangle {
            implicitWidth: 16
            implicitHeight: 16
            radius: 5
            color: icon.isEmpty ? root.row.colour : "transparent"

            Picture { id: icon; anchors.fill: parent; source: root.row.icon }
        }

        Label { Layout.fillWidth: true; text: root.row.id; size: 11 }
        Label { text: root.row.duration; size: 10.5; color: Ink.white(0.75) }
    }

    Bar {
        Layout.fillWidth: true
        Layout.leftMargin: 23
        implicitHeight: 3
        value: root.row.share
        color: root.row.colour
        trackColor: Ink.white(0.08)
    }
}
