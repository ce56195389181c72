import QtQuick
import Tavrin.Kit

// One tool of the grid, with its star.
PlainButton {
    id: root

    required property var tool

    signal starred

    height: 64
    radius: 12
    fill: Ink.white(hovered || tool.isCurrent ? 0.13 : 0.07)
    border.width: tool.isCurrent ? 1.5 : 0
    border.color: Ink.white(0.45)
    label: "Open " + tool.name

    Column {
        anchors.centerIn: parent
        width: parent.width - 8
        spacing: 6

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 18
            name: root.tool.symbol
            size: 15
            weight: Font.DemiBold
        }

        Label {
            width: parent.width
            text: root.tool.name
            size: 10
            weight: Font.Medium
            lines: 2
            wrapMode: Text.WordWrap
            minimumScale: 0.85
            horizontalAlignment: Text.AlignHCenter
        }
    }

    PlainButton {
        anchors.right: parent.right
        width: 22
        height: 22
        label: (root.tool.isFavourite ? "Unstar " : "Star ") + root.tool.name
        help: root.tool.isFavourite ? "Remove from the row of tabs" : "Add to the row of tabs"
        onClicked: root.starred()
        contentItem: Symbol {
            name: root.tool.isFavourite ? "star.fill" : "star"
            size: 9
            weight: Font.DemiBold
            color: root.tool.isFavourite ? Ink.orange : Ink.white(0.5)
        }
    }
}
