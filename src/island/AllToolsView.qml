import QtQuick
import QtQuick.Layouts
import Tavrin.Island
import Tavrin.Kit

// Every tool by category, with a search and the stars that make tabs.
ColumnLayout {
    id: root

    required property AllToolsModel grid
    readonly property int columns: 8
    readonly property real titleHeight: 18

    function centreCurrentTile() {
        const section = grid.currentSection()
        if (section < 0)
            return
        list.positionViewAtIndex(section, ListView.Center)
        if (!list.atYBeginning)
            list.scrollBy(titleHeight / 2)
    }

    spacing: 8
    Component.onCompleted: Qt.callLater(centreCurrentTile)

    RowLayout {
        spacing: 8

        GlassField {
            symbol: "magnifyingglass"
            placeholder: root.grid.placeholder
            text: root.grid.query
            onEdited: text => root.grid.query = text
        }

        Label {
            visible: text !== ""
            text: root.grid.starCount
            size: 11
            color: Ink.secondary
        }
    }

    Hint {
        visible: text !== ""
        text: root.grid.noMatchHint
    }

    ScrollList {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 10
        model: KeyedModel { rows: root.grid.sections }
        delegate: Item {
            id: section

            required property var row
            readonly property real pitch: (width + 6) / root.columns

            width: list.width - 8
            height: root.titleHeight + Math.ceil(row.tools.length / root.columns) * 70 - 6

            Label {
                text: section.row.id
                size: 10
                weight: Font.DemiBold
                font.letterSpacing: 0.5
                color: Ink.secondary
            }

            Repeater {
                model: KeyedModel { rows: section.row.tools }

                ToolTile {
                    required property var row
                    required property int index

                    x: Math.round(index % root.columns * section.pitch)
                    y: root.titleHeight + Math.floor(index / root.columns) * 70
                    width: Math.round(section.pitch) - 6
                    tool: row
                    onClicked: root.grid.open(row.id)
                    onStarred: root.grid.toggleFavourite(row.id)
                }
            }
        }
    }
}
