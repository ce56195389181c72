import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// At a page's right edge: a result in a dark box under its title, with a Copy button while there is one.
ColumnLayout {
    id: root

    property string title
    property string text
    property string placeholder
    property alias size: pane.size
    property alias color: pane.color

    signal copyRequested

    anchors.right: parent.right
    width: 230
    height: parent.height
    spacing: 4

    RowLayout {
        Layout.fillHeight: false
        Layout.preferredHeight: 14

        Hint { text: root.title; lines: 1 }

        TextButton {
            visible: root.text.length > 0
            title: "Copy"
            color: Ink.secondary
            onClicked: root.copyRequested()
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: 10
        color: Ink.black(0.35)

        TextPane {
            id: pane
            anchors.fill: parent
            anchors.margins: 8
            text: root.text || root.placeholder
        }
    }
}
