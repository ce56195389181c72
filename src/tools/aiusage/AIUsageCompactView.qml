import QtQuick
import Tavrin.Kit

// The fullest limit as a ring on the closed island.
Row {
    id: root

    required property real percent
    required property string text
    required property color colour
    required property string help

    spacing: 3

    Accessible.role: Accessible.StaticText
    Accessible.name: help

    // A circle of 12 points, with half of its line outside that.
    Ring {
        anchors.verticalCenter: parent.verticalCenter
        width: 14.5
        height: 14.5
        value: root.percent / 100
        lineWidth: 2.5
        color: root.colour
        trackColor: Ink.white(0.2)
    }

    Label {
        height: 15
        text: root.text
        size: 11
        weight: Font.Bold
        design: Type.rounded
        color: root.colour
        Accessible.ignored: true
    }

    Tip { text: root.help }
}
