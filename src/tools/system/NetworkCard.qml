import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.System

// The network's rates and the graph of downloads.
Tile {
    id: root

    required property var figures
    required property color accent

    component Chip: Rectangle {
        property alias text: label.text

        implicitWidth: Math.ceil(label.implicitWidth) + 16
        implicitHeight: 18
        radius: 9
        color: Ink.white(0.08)

        Label { id: label; anchors.centerIn: parent; size: 10.5; weight: Font.DemiBold }
    }

    RowLayout {
        spacing: 6

        CardTitle { Layout.fillWidth: true; text: "NETWORK" }
        Chip { text: root.figures.down }
        Chip { text: root.figures.up }
    }

    Sparkline {
        Layout.fillWidth: true
        Layout.fillHeight: true
        values: root.figures.history
        maximum: root.figures.maximum
        colour: root.accent
    }

    GraphFooter { leading: "Download speed, last 2 minutes"; trailing: root.figures.peak }
}
