import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Message

// Composes a message for the notch under its live preview.
ColumnLayout {
    id: root

    required property MessageTool tool

    spacing: 10

    MessagePreview { Layout.fillWidth: true; tool: root.tool }

    RowLayout {
        spacing: 6

        GlassField {
            placeholder: "Type a short message"
            text: root.tool.text
            onEdited: text => root.tool.text = text
            onSubmitted: root.tool.show(false)
        }

        PillButton { visible: root.tool.isShowing; title: "Stop"; symbol: "stop.fill"; onClicked: root.tool.stop() }
        PillButton { title: "Show once"; symbol: "bolt.fill"; onClicked: root.tool.show(false) }
        PillButton { title: "Keep showing"; symbol: "pin.fill"; prominent: true; onClicked: root.tool.show(true) }
    }

    RowLayout {
        spacing: 16

        MovementOptions { Layout.alignment: Qt.AlignTop; tool: root.tool }
        ColourOptions { Layout.alignment: Qt.AlignTop; Layout.preferredWidth: 150; tool: root.tool }
    }

    ColumnLayout {
        spacing: 6

        OptionHeader { text: "ONE TAP" }

        RowLayout {
            spacing: 5

            Repeater {
                model: KeyedModel { rows: root.tool.quickPicks }

                // Short ones keep their width; the long ones share what is left.
                TextButton {
                    required property string row

                    Layout.fillWidth: true
                    Layout.minimumWidth: Math.min(implicitWidth, 86)
                    Layout.maximumWidth: implicitWidth
                    implicitHeight: 26
                    horizontalPadding: 10
                    radius: 13
                    border.color: Ink.white(0.14)
                    title: row
                    weight: Font.DemiBold
                    onClicked: root.tool.text = row
                }
            }
        }
    }

    Spacer {}
}
