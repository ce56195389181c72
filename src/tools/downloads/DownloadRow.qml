import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// One download, to be dragged out or revealed.
FileDragArea {
    id: root

    required property var row

    height: 30
    path: row.id
    label: row.name
    onTapped: Files.reveal(path)

    Rectangle { anchors.fill: parent; radius: 9; color: Ink.fill }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8

        FileIcon { path: root.path; size: 22 }
        Label { Layout.fillWidth: true; text: root.label; elide: Text.ElideMiddle }
        ActivityIndicator { visible: root.row.inProgress; implicitWidth: 10; implicitHeight: 10; lineWidth: 1.5 }
        Label { text: root.row.detail; size: 10.5; color: root.row.inProgress ? Ink.teal : Ink.secondary }
    }
}
