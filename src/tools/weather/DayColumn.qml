import QtQuick
import Tavrin.Kit
import Tavrin.Weather

// One day, with its range of temperatures drawn against that of the week.
PlainButton {
    id: root

    required property var row

    verticalPadding: 2
    radius: 10
    fill: Ink.white(row.isSelected ? 0.12 : 0)
    label: row.name + ", " + row.high + ", " + row.low

    contentItem: Column {
        spacing: 3

        Label { anchors.horizontalCenter: parent.horizontalCenter; text: root.row.name; size: 10; weight: Font.Bold }
        Symbol { width: parent.width; height: 14; name: root.row.symbol; size: 12; multicolour: true }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: root.row.high; size: 10.5; weight: Font.Bold }

        Rectangle {
            id: track
            anchors.horizontalCenter: parent.horizontalCenter
            width: 6
            height: 34
            radius: 3
            color: Ink.white(0.08)

            Rectangle {
                y: Math.round(root.row.depth * track.height)
                width: track.width
                height: Math.max(Math.round(root.row.length * track.height), 6)
                radius: 3
                gradient: Gradient {
                    GradientStop { position: 0; color: Ink.amber }
                    GradientStop { position: 1; color: Ink.rgb(0.61, 0.77, 1) }
                }
            }
        }

        Label { anchors.horizontalCenter: parent.horizontalCenter; text: root.row.low; size: 10.5; color: Ink.secondary }
    }
}
