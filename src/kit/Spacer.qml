import QtQuick
import QtQuick.Layouts

// Takes the room that is left in a row or a column.
Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: parent instanceof ColumnLayout
}
