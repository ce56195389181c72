import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// A plate that shares its row or column equally with its neighbours. Its children stand in a column from the top.
Rectangle {
    id: root

    property real verticalPadding: 9
    property alias spacing: column.spacing
    default property alias content: column.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: 1
    implicitHeight: 1
    radius: 14
    color: Ink.fill

    ColumnLayout {
        id: column
        x: 12
        y: root.verticalPadding
        width: root.width - 2 * x
        height: root.height - 2 * y
        spacing: 4
    }
}
