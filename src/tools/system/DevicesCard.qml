import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// The connected Bluetooth devices with their batteries.
Tile {
    id: root

    required property var figures
    required property color accent

    signal refresh()

    verticalPadding: 10
    spacing: 6

    RowLayout {
        CardTitle { Layout.fillWidth: true; text: "CONNECTED" }
        IconButton { symbol: "arrow.clockwise"; label: "Check again"; scale: 0.8; onClicked: root.refresh() }
    }

    Hint { visible: text !== ""; text: root.figures.note }

    Repeater {
        model: KeyedModel { rows: root.figures.rows }

        RowLayout {
            id: device

            required property var row

            Layout.fillHeight: false
            Layout.preferredHeight: 16
            spacing: 7

            Rectangle { implicitWidth: 6; implicitHeight: 6; radius: 3; color: root.accent }
            Label { Layout.fillWidth: true; text: device.row.id; size: 11 }
            Label { text: device.row.battery; size: 10.5; color: Ink.white(0.72) }
        }
    }

    Spacer {}
}
