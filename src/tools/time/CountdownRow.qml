import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Time

// One dated countdown with the time that is left.
Rectangle {
    id: root

    required property var row
    // In reference seconds.
    property real now

    signal removed

    height: Math.ceil(content.implicitHeight) + 10
    radius: 9
    color: Ink.fill

    RowLayout {
        id: content
        anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
        spacing: 8

        ColumnLayout {
            spacing: 1

            Label { Layout.fillWidth: true; text: root.row.title; size: 12.5; weight: Font.DemiBold }
            Label { text: root.row.dateText; size: 10.5; color: Ink.secondary }
        }

        Label {
            text: TimeTexts.left(root.row.date, root.now)
            size: 14
            weight: Font.DemiBold
            design: Type.rounded
            color: root.row.date < root.now ? Ink.secondary : Ink.primary
        }

        IconButton { symbol: "xmark"; label: "Remove countdown"; onClicked: root.removed() }
    }
}
