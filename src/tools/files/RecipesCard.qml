import QtQuick
import QtQuick.Layouts
import Tavrin.Files
import Tavrin.Kit

// The conversions on offer, two to a row.
TitledCard {
    id: root

    required property FilesTool tool

    title: "TURN IT INTO"

    Hint {
        visible: tiles.count === 0
        text: "Tavrin can't convert this kind of file yet. Try a photo, video or PDF."
    }

    Grid {
        id: grid
        Layout.fillWidth: true
        columns: 2
        spacing: 5

        Repeater {
            id: tiles
            model: KeyedModel { rows: root.tool.recipeRows }

            PlainButton {
                id: tile

                required property var row
                required property int index

                width: Math.floor((root.contentWidth - grid.spacing) / 2)
                height: 40
                radius: 10
                border.width: 1
                border.color: Ink.white(0.14)
                label: row.name
                onClicked: root.tool.runRow(index)

                Column {
                    x: 9
                    width: tile.width - x - 2
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1

                    Label { width: parent.width; text: tile.row.name; size: 11.5; weight: Font.Bold }
                    Label { width: parent.width; text: tile.row.note; size: 9; color: Ink.secondary }
                }
            }
        }
    }

    Spacer {}
}
