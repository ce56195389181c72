import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// A panel around its children, which stand in a column.
Rectangle {
    id: root

    property real padding: 10
    property alias spacing: column.spacing
    default property alias content: column.data

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    radius: 12
    color: Ink.fill

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 6
    }
}
