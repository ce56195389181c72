import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Units

// Four conversions at a glance, and the recent pairs.
ColumnLayout {
    id: root

    required property UnitsPage tool

    spacing: 8

    TitledCard {
        title: "AT A GLANCE"
        spacing: 5

        Repeater {
            model: KeyedModel { rows: root.tool.glance }

            RowLayout {
                id: line

                required property var row

                spacing: 4

                Label { text: line.row.left; size: 11; color: Ink.white(0.72) }

                Label {
                    Layout.fillWidth: true
                    text: line.row.right
                    size: 11
                    weight: Font.DemiBold
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
    }

    TitledCard {
        Layout.fillHeight: true
        title: "YOU OFTEN DO"
        spacing: 5

        Repeater {
            model: KeyedModel { rows: root.tool.recent }

            RowButton {
                required property string row

                Layout.fillWidth: true
                implicitHeight: 24
                horizontalPadding: 8
                radius: 8
                label: row
                fill: Ink.white(0.06)
                onClicked: root.tool.pickRecent(row)
            }
        }

        Spacer {}
    }
}
