import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Teleprompter

// The script, its speed and its size, and the button that starts it.
ColumnLayout {
    id: root

    required property TeleprompterTool tool

    spacing: 8

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: 12
        color: Ink.white(0.06)

        TextEditor {
            anchors.fill: parent
            anchors.topMargin: 10
            anchors.bottomMargin: 10
            anchors.rightMargin: 4
            horizontalPadding: 14
            size: 12.5
            placeholder: "Paste or type your script here. It will scroll just below the camera."
            keptNotice: "Too long to edit here, so it's shown as it is kept, and scrolls whole. Clear it to type anew."
            clearable: true
            text: root.tool.script
            onEdited: text => root.tool.script = text
        }
    }

    RowLayout {
        spacing: 10

        PillButton { title: "Start"; symbol: "play.fill"; prominent: true; onClicked: root.tool.start() }

        Label { text: "Speed"; size: 11; color: Ink.secondary }
        Slider {
            implicitWidth: 110
            label: "Scroll speed"
            from: 8
            to: 120
            value: root.tool.speed
            onMoved: root.tool.speed = value
        }

        Label { text: "Text size"; size: 11; color: Ink.secondary }
        Slider {
            implicitWidth: 90
            label: "Text size"
            from: 14
            to: 34
            value: root.tool.fontSize
            onMoved: root.tool.fontSize = value
        }
    }
}
