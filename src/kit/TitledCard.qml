import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// A large card whose children stand in a column under a small heading, with a `note` at the heading's far end.
Rectangle {
    id: root

    property string title
    property string note
    // Controls that follow the note.
    property alias accessory: header.data
    property alias spacing: column.spacing
    property alias horizontalPadding: column.x
    property alias verticalPadding: column.y
    readonly property real contentHeight: column.implicitHeight
    readonly property real contentWidth: width - 2 * column.x
    default property alias content: column.data

    Layout.fillWidth: true
    implicitHeight: contentHeight + 2 * column.y
    radius: 16
    color: Ink.fill

    ColumnLayout {
        id: column
        x: 12
        y: 10
        width: root.contentWidth
        height: root.height - 2 * y
        spacing: 6

        RowLayout {
            id: header

            CardTitle { Layout.fillWidth: true; text: root.title }
            Label { visible: text !== ""; text: root.note; size: 10; color: Ink.secondary }
        }
    }
}
