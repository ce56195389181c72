import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// One conversion: its progress, and then the new file, to be dragged out or revealed.
FileDragArea {
    id: root

    required property var row
    readonly property color green: Ink.rgb(0.49, 0.83, 0.7)

    implicitHeight: card.implicitHeight
    path: row.output
    label: row.title
    help: path ? "Drag the new file anywhere" : ""

    Card {
        id: card
        anchors.fill: parent
        padding: 8
        spacing: 4
        radius: 10
        color: Ink.white(0.05)

        RowLayout {
            spacing: 12

            Label {
                Layout.fillWidth: true
                text: root.label
                size: 11.5
                weight: Font.DemiBold
                elide: Text.ElideMiddle
            }

            Rectangle {
                visible: badge.text !== ""
                implicitWidth: Math.ceil(badge.implicitWidth) + 12
                implicitHeight: badge.implicitHeight + 2
                radius: 6
                color: Ink.alpha(root.green, 0.2)

                Label { id: badge; anchors.centerIn: parent; text: root.row.badge; size: 10; weight: Font.Bold }
            }
        }

        Bar {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            implicitHeight: 5
            value: root.row.progress
            color: root.row.isRunning ? Ink.rgb(0.61, 0.77, 1) : root.green
        }

        RowLayout {
            Label {
                Layout.fillWidth: true
                text: root.row.status
                size: 10
                color: root.row.hasFailed ? Ink.rgb(1, 0.54, 0.5) : Ink.secondary
            }

            TextButton {
                visible: root.path !== ""
                title: "Show in Folder"
                size: 10
                weight: Font.DemiBold
                color: Ink.secondary
                onClicked: Files.reveal(root.path)
            }
        }
    }
}
