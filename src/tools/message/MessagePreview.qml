import QtQuick
import Tavrin.Kit
import Tavrin.Message

// The message as it would move behind the notch.
Rectangle {
    id: root

    required property MessageTool tool

    implicitHeight: 64
    radius: 14
    color: Ink.rgb(0.02, 0.02, 0.02)
    clip: true

    Accessible.role: Accessible.Graphic
    Accessible.name: "Preview of the message on your notch"

    DotMatrixView {
        anchors.fill: parent
        anchors.topMargin: 14
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        text: root.tool.text || "Type below"
        movement: root.tool.movementIndex
        speed: root.tool.speed
        colour: root.tool.colour
        pitch: 3.6
    }

    // Its rounded top lies beyond the clip.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -radius
        width: 150
        height: 26 + radius
        radius: 12
        color: "black"
    }
}
