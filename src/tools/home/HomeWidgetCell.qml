import QtQuick
import Tavrin.Home
import Tavrin.Kit

// One tile of the grid. A click opens its tool; while Home is edited it is inert, and can be dragged.
PlainButton {
    id: root

    required property HomePage home
    required property var row
    property real editing: home.isEditing ? 1 : 0
    property real presence: 1

    signal dragged(point point)

    x: row.frame.x
    y: row.frame.y
    width: row.frame.width
    height: row.frame.height
    radius: 14
    fill: Ink.fill
    opacity: presence * (row.isDragged ? 0.4 : 1)
    label: row.title
    help: home.isEditing ? "" : "Open " + row.title
    onClicked: home.open(row.id)
    Component.onCompleted: if (home.isEditing) arrival.start()

    Accessible.description: "Open " + row.title

    Behavior on x { PageSpring { response: root.home.isDragging ? 0.3 : 0.35 } }
    Behavior on y { PageSpring { response: root.home.isDragging ? 0.3 : 0.35 } }
    Behavior on width { PageSpring {} }
    Behavior on height { PageSpring {} }
    Behavior on editing { PageSpring {} }

    PageSpring { id: arrival; target: root; property: "presence"; from: 0; to: 1 }

    HomeWidgetContent {
        enabled: !root.home.isEditing
        // Bound rather than anchored: anchors take hold only once the cell is complete, and the widget's piece
        // would be laid out at no width first, then again at its own.
        x: 12
        y: 10
        width: root.width - 24
        height: root.height - 14
        home: root.home.tool
        kind: root.row
    }

    Loader {
        anchors.fill: parent
        active: root.editing > 0.01
        enabled: root.home.isEditing
        opacity: root.editing
        sourceComponent: EditOverlay {
            home: root.home
            cell: root.row
            grid: root.parent
            onDragged: point => root.dragged(point)
        }
    }
}
