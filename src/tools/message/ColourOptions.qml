import QtQuick
import Tavrin.Kit
import Tavrin.Message

// The ten colours of a message.
Column {
    id: root

    required property MessageTool tool

    spacing: 6

    OptionHeader { text: "COLOUR" }

    Grid {
        columns: 5
        spacing: 6

        Repeater {
            model: root.tool.colours

            PlainButton {
                id: swatch

                required property var modelData
                required property int index

                width: 22
                height: 22
                radius: 11
                padding: 2
                border.color: Ink.primary
                border.width: index === root.tool.colourIndex ? 2 : 0
                label: modelData.name
                help: label
                contentItem: Rectangle { radius: 9; color: swatch.modelData.color }
                onClicked: root.tool.colourIndex = index
            }
        }
    }
}
