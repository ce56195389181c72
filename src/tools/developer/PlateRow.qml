import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// A row of a list: its children side by side on a plate.
Rectangle {
    property alias spacing: line.spacing
    default property alias content: line.data

    width: ListView.view.width
    height: 34
    radius: 9
    color: Ink.fill

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
    }
}
