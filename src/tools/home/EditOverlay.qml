import QtQuick
import Tavrin.Home
import Tavrin.Kit

// Lies over a cell while Home is edited: it takes the clicks, drags the cell and carries the edit bar.
MouseArea {
    id: root

    required property HomePage home
    required property var cell
    required property Item grid
    property point origin

    signal dragged(point point)

    hoverEnabled: true
    cursorShape: cell.isDragged ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    onPressed: mouse => origin = mapToItem(grid, mouse.x, mouse.y)
    onPositionChanged: mouse => {
        const point = mapToItem(grid, mouse.x, mouse.y)
        if (!pressed || (!cell.isDragged && Math.hypot(point.x - origin.x, point.y - origin.y) < 6))
            return
        dragged(point)
    }
    onPressedChanged: if (!pressed) home.endDrag()

    DashedPlate {
        anchors.fill: parent
        radius: 14
        color: Ink.white(0.3)
    }

    Rectangle {
        x: root.width - width - 6
        y: 6
        width: buttons.width + 6
        height: buttons.height + 6
        radius: 9
        color: Ink.alpha(Ink.rgb(0.08, 0.08, 0.08), 0.95)

        Row {
            id: buttons
            x: 3
            y: 3
            spacing: 3

            Repeater {
                model: ["small", "medium", "large"]

                SmallEditButton {
                    required property string modelData
                    required property int index

                    title: ["S", "M", "L"][index]
                    label: `${root.cell.title} size ${modelData}`
                    isSelected: root.cell.size === index
                    onClicked: root.home.resize(root.cell.id, index)
                }
            }

            SmallEditButton {
                symbol: "arrow.up"
                label: `Move ${root.cell.title} up`
                onClicked: root.home.move(root.cell.id, -1)
            }

            SmallEditButton {
                symbol: "arrow.down"
                label: `Move ${root.cell.title} down`
                onClicked: root.home.move(root.cell.id, 1)
            }

            SmallEditButton {
                symbol: "minus"
                label: `Remove ${root.cell.title}`
                tint: Ink.rgb(1, 0.54, 0.5)
                onClicked: root.home.remove(root.cell.id)
            }
        }
    }
}
