import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// Seven days as bars to choose from.
TitledCard {
    id: root

    required property var figures

    signal chosen(int position)

    title: "THIS WEEK"
    note: figures.usual

    Row {
        id: columns
        Layout.fillHeight: true
        Layout.preferredHeight: 1
        spacing: 8

        Repeater {
            id: days
            model: KeyedModel { rows: root.figures.columns }

            DayColumn {
                y: columns.height - height
                width: (root.contentWidth + columns.spacing) / days.count - columns.spacing
                onClicked: root.chosen(row.id)
            }
        }
    }
}
