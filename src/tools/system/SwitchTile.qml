import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// A tile with a title and a status line, and its controls at the far side.
Tile {
    id: root

    property string title
    property string status
    default property alias controls: row.data

    content: RowLayout {
        id: row

        ColumnLayout {
            spacing: 4

            Label { Layout.fillWidth: true; text: root.title; size: 13; weight: Font.DemiBold }
            Hint { text: root.status; size: 10.5; lines: 2 }
        }
    }
}
