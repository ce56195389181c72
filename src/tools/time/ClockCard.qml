import QtQuick
import Tavrin.Kit
import Tavrin.Time

// One place with its time and its distance from the user's.
Rectangle {
    id: root

    property string identifier
    // In reference seconds.
    property real now

    signal removed

    implicitHeight: Math.ceil(lines.height) + 20
    radius: 12
    color: Ink.fill

    HoverHandler { id: pointer }

    Column {
        id: lines
        x: 10
        y: 10
        width: root.width - 20
        spacing: 3

        Label { width: parent.width; text: WorldClocks.placeName(root.identifier); size: 11; color: Ink.secondary }

        Label {
            text: WorldClocks.timeText(root.identifier, root.now)
            size: 20
            weight: Font.DemiBold
            design: Type.rounded
        }

        Label {
            width: parent.width
            text: WorldClocks.offsetText(root.identifier, root.now)
            size: 10
            color: Ink.secondary
        }
    }

    IconButton {
        x: root.width - width - 2
        y: 2
        visible: pointer.hovered
        scale: 0.8
        symbol: "xmark"
        label: "Remove clock"
        onClicked: root.removed()
    }
}
