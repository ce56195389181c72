import QtQuick
import QtQuick.Layouts
import Tavrin.DesignKit
import Tavrin.Kit

// The current colour with its two written forms, the button that picks another, and the earlier ones.
Row {
    id: root

    required property DesignKitTool tool

    spacing: 16

    Rectangle {
        width: 96
        height: 96
        radius: 16
        color: root.tool.colour(root.tool.backgroundHex)

        Rectangle { anchors.fill: parent; radius: 16; color: "transparent"; border.color: Ink.white(0.15) }
    }

    Column {
        spacing: 6

        PlainButton {
            label: root.tool.backgroundHex
            help: "Copy HEX"
            onClicked: root.tool.copy(label)
            contentItem: Label {
                text: root.tool.backgroundHex
                size: 20
                weight: Font.DemiBold
                design: Type.monospaced
            }
        }

        TextButton {
            title: root.tool.rgbText(root.tool.backgroundHex)
            help: "Copy RGB"
            size: 11.5
            color: Ink.secondary
            onClicked: root.tool.copy(title)
        }

        RowLayout {
            spacing: 8

            PillButton {
                title: "Pick colour"
                symbol: "eyedropper"
                prominent: true
                onClicked: root.tool.pickColor(false)
            }

            Label { visible: text !== ""; text: root.tool.copiedNotice; size: 11; color: Ink.green }
        }

        Row {
            topPadding: 4
            spacing: 5

            Repeater {
                model: root.tool.history

                PlainButton {
                    required property string modelData

                    width: 20
                    height: 20
                    radius: 5
                    fill: root.tool.colour(modelData)
                    label: "Colour " + modelData
                    help: modelData
                    onClicked: {
                        root.tool.backgroundHex = modelData
                        root.tool.copy(modelData)
                    }
                }
            }
        }
    }
}
