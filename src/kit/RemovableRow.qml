import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// A row of a list: its children side by side on a plate, then a button that removes it.
Rectangle {
    id: root

    property alias removeLabel: remove.label
    default property alias content: row.data

    signal removed

    width: ListView.view.width
    height: 30
    radius: 9
    color: Ink.fill

    RowLayout {
        id: row
        x: 8
        width: remove.x - 16
        height: parent.height
        spacing: 8
    }

    IconButton {
        id: remove
        x: root.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        symbol: "xmark"
        scale: 0.85
        onClicked: root.removed()
    }
}
