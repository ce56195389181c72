import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Time

// The world clocks, under a field that finds more.
ColumnLayout {
    id: root

    required property TimeTool tool

    function add(identifier) {
        tool.addClock(identifier)
        search.clear()
    }

    spacing: 8

    RowLayout {
        Layout.fillHeight: false
        spacing: 6

        GlassField { id: search; placeholder: "Add a city (e.g. Paris, Dubai, Los Angeles)" }

        Repeater {
            model: KeyedModel { rows: root.tool.suggestions(search.text) }

            TextButton {
                required property string row

                title: WorldClocks.placeName(row)
                weight: Font.DemiBold
                horizontalPadding: 8
                verticalPadding: 5
                fill: Ink.white(0.12)
                onClicked: root.add(row)
            }
        }
    }

    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentHeight: cards.height

        Timeline { id: timeline; interval: 30; aligned: true }

        Grid {
            id: cards
            columns: 4
            spacing: 8

            Repeater {
                model: KeyedModel { rows: root.tool.clockIDs }

                ClockCard {
                    required property string row

                    width: (root.width - 3 * cards.spacing) / 4
                    identifier: row
                    now: timeline.time
                    onRemoved: root.tool.removeClock(row)
                }
            }
        }
    }
}
