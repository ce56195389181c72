import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// At the top of a page: a large symbol on a disc, with its children in a column beside it.
Item {
    id: root

    property alias symbol: image.name
    property alias color: image.color
    property alias spacing: column.spacing
    default property alias content: column.data

    Rectangle {
        id: disc
        y: Math.max(0, Math.round((column.height - height) / 2))
        width: 76
        height: 76
        radius: 38
        color: Ink.fill

        Symbol { id: image; anchors.fill: parent; size: 28; weight: Font.DemiBold }
    }

    ColumnLayout {
        id: column
        anchors { left: disc.right; leftMargin: 18; right: parent.right }
        y: Math.max(0, Math.round((disc.height - height) / 2))
        spacing: 8
    }
}
