import QtQuick
import Tavrin.Kit
import Tavrin.Screenshots

// The newest screenshots, four to a row.
Item {
    id: root

    required property ScreenshotsTool tool

    Component.onCompleted: tool.start()
    Component.onDestruction: tool.stop()

    Hint {
        id: hint
        width: root.width
        text: cells.count === 0 ? "Take a screenshot (Print Screen) and it appears here, ready to drag."
                                : "Drag a screenshot into any app · click to open it"
    }

    Grid {
        id: grid
        y: hint.height + 8
        columns: 4
        spacing: 8

        Repeater {
            id: cells
            model: KeyedModel { rows: root.tool.rows }

            FileDragArea {
                id: cell

                required property var row

                width: (root.width - (grid.columns - 1) * grid.spacing) / grid.columns
                height: 62
                path: row.id
                help: label
                onTapped: Files.open(path)

                Rectangle { anchors.fill: parent; visible: picture.isEmpty; radius: 8; color: Ink.white(0.08) }
                Picture { id: picture; anchors.fill: parent; source: cell.row.thumbnail; fills: true; radius: 8 }
            }
        }
    }
}
