import QtQuick
import QtQuick.Layouts
import Tavrin.Home
import Tavrin.Kit

// The date and the edit buttons over the grid of widgets.
Item {
    id: root

    required property HomeTool tool

    // Leaving by any road keeps the edits.
    onEnabledChanged: if (!enabled) page.finishEditing()
    Component.onDestruction: page.finishEditing()

    HomePage {
        id: page
        tool: root.tool
        viewHeight: scroll.height
        isShown: shown.passed
    }

    FirstFrame { id: shown }

    Timeline { id: minutes; interval: 60; aligned: true }

    RowLayout {
        id: header
        width: parent.width
        height: 30
        spacing: 8

        Label { text: page.dateText(minutes.now); size: 14; weight: Font.Bold }

        Label {
            Layout.fillWidth: true
            text: page.isEditing ? "Drag, or use the arrows. S, M and L change the size." : ""
            size: 10.5
            color: Ink.secondary
        }

        PillButton { visible: page.isEditing; title: "Reset"; symbol: "arrow.counterclockwise"; onClicked: page.reset() }

        PillButton {
            title: page.isEditing ? "Done" : "Edit widgets"
            symbol: page.isEditing ? "checkmark" : "slider.horizontal.3"
            prominent: page.isEditing
            onClicked: page.isEditing ? page.finishEditing() : page.startEditing()
        }
    }

    // Wider than the page, so that the indicator runs beside the widgets and not over them.
    ScrollView {
        id: scroll
        y: header.height + 8
        width: root.width + 8
        height: root.height - y
        contentHeight: (additions.active ? additions.y + additions.height : grid.height) + 4

        Item {
            id: grid
            width: root.width
            height: page.gridHeight

            Hint {
                visible: cells.count === 0
                text: page.isEditing ? "No widgets. Add some below." : "No widgets yet. Click Edit widgets to add some."
            }

            Repeater {
                id: cells
                model: KeyedModel { rows: page.cells }

                HomeWidgetCell {
                    home: page
                    onDragged: point => {
                        if (!scroll.contains(grid.mapToItem(scroll, point)))
                            return
                        page.drag(row.id, point)
                        scroll.reveal(point.y - 16, point.y + 16)
                    }
                }
            }
        }

        Loader {
            id: additions
            y: grid.height + 12
            width: root.width
            active: page.addable.length > 0
            opacity: active ? 1 : 0
            sourceComponent: AddWidgetsRow { home: page }

            Behavior on y { PageSpring {} }
            Behavior on opacity { PageSpring {} }
        }
    }

    // Text dropped while editing changes nothing, and is not refused either.
    DropArea {
        anchors.fill: scroll
        enabled: page.isEditing
        keys: ["text/plain"]
        onEntered: drag => drag.accepted = !drag.hasUrls
        onDropped: drop => drop.accept(Qt.CopyAction)
    }
}
