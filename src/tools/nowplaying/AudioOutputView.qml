import QtQuick
import Tavrin.Kit
import Tavrin.NowPlaying

// The output devices in three columns; a click makes one the default.
Column {
    id: root

    required property AudioOutputTool tool

    spacing: 8
    Component.onCompleted: {
        tool.refresh()
        tool.start()
    }
    Component.onDestruction: tool.stop()

    Hint { width: root.width; text: "Where your computer's sound plays" }

    Grid {
        columns: 3
        spacing: 8
        verticalItemAlignment: Grid.AlignVCenter

        Repeater {
            model: KeyedModel { rows: root.tool.rows }

            OutputButton {
                width: (root.width - 2 * 8) / 3
                onClicked: root.tool.select(row.id)
            }
        }
    }
}
