import QtQuick
import Tavrin.Home
import Tavrin.Kit

// The inside of a cell: the header, and below it whichever piece the widget's content calls for.
Item {
    id: root

    required property HomeTool home
    required property var kind

    // While a cell grows, its content is uncovered rather than spilling over the next.
    clip: true

    HomeWidgetModel {
        id: model
        home: root.home
        widget: root.kind.id
        size: root.kind.size
    }

    WidgetHeader {
        id: header
        width: root.width
        kind: root.kind
        meta: model.content.meta ?? ""
    }

    WidgetPiece {
        y: header.height + 6
        width: root.width
        height: root.height - y - 6
        widget: model
        values: model.content
    }
}
