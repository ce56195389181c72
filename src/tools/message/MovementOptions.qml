import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Message

// How the message moves, and how fast.
ColumnLayout {
    id: root

    required property MessageTool tool

    spacing: 6

    OptionHeader { text: "MOVEMENT" }

    RowLayout {
        spacing: 4

        Repeater {
            model: root.tool.movementNames

            TextButton {
                required property string modelData
                required property int index
                readonly property bool isSelected: index === root.tool.movementIndex

                Layout.fillWidth: true
                implicitWidth: 1
                implicitHeight: 28
                radius: 9
                title: modelData
                weight: Font.DemiBold
                color: isSelected ? "black" : Ink.white(0.85)
                fill: Ink.white(isSelected ? 1 : 0.08)
                onClicked: root.tool.movementIndex = index

                Accessible.selected: isSelected
            }
        }
    }

    RowLayout {
        spacing: 8

        Label { text: "Slow"; size: 10.5; color: Ink.secondary }

        Slider {
            Layout.fillWidth: true
            label: "Speed"
            knob: 12
            from: 1
            to: 10
            value: root.tool.speed
            onMoved: root.tool.speed = value
        }

        Label { text: "Fast"; size: 10.5; color: Ink.secondary }
    }
}
