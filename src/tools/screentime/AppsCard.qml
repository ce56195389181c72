import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// The applications of a day, under the chips that filter them by kind.
TitledCard {
    id: root

    required property var figures

    signal chosen(string kind)

    title: "WHERE IT WENT"
    spacing: 7

    Grid {
        id: chips

        readonly property real cellWidth: (root.contentWidth + spacing) / columns - spacing

        columns: Math.max(1, Math.floor((root.contentWidth + spacing) / (80 + spacing)))
        spacing: 4

        Repeater {
            model: KeyedModel { rows: root.figures.chips }

            Item {
                id: cell

                required property var row

                width: chips.cellWidth
                height: 20

                KindChip { width: Math.min(implicitWidth, cell.width); chip: cell.row; onClicked: root.chosen(chip.id) }
            }
        }
    }

    Hint {
        visible: apps.count === 0
        text: "Nothing yet. Tavrin counts the apps you use while it's running."
        size: 10.5
    }

    Repeater {
        id: apps
        model: KeyedModel { rows: root.figures.rows }

        AppRow {}
    }

    Spacer {}
}
