import QtQuick
import Tavrin.Kit

// A title with a chevron that opens a menu of `items` (see Menu).
TextButton {
    id: root

    property var items: []

    signal chosen(int index)

    rightPadding: horizontalPadding + 13
    onClicked: {
        menu.active = true
        menu.item.open()
    }

    Accessible.role: Accessible.ButtonMenu

    Symbol {
        x: root.width - root.horizontalPadding - width
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron.down"
        size: 8
        weight: Font.Bold
        color: Ink.alpha(root.color, 0.7)
    }

    Loader {
        id: menu
        anchors.fill: parent
        active: false
        sourceComponent: Menu {
            items: root.items
            onChosen: index => root.chosen(index)
        }
    }
}
