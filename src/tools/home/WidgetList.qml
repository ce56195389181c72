import QtQuick
import Tavrin.Kit

// Rows from the top down.
Piece {
    id: root

    Column {
        spacing: root.values.spacing

        Repeater {
            model: KeyedModel { rows: root.values.rows }

            WidgetPiece {
                required property var row

                width: root.width
                widget: root.widget
                values: row
            }
        }
    }
}
