import QtQuick
import Tavrin.Kit

// The playing track: its artwork, its texts and progress, and the transport buttons.
Piece {
    id: root

    readonly property bool isLarge: values.isLarge

    Rectangle {
        id: artwork
        anchors.verticalCenter: parent.verticalCenter
        width: root.isLarge ? 124 : 40
        height: width
        radius: root.isLarge ? 14 : 9
        color: Ink.white(picture.isEmpty ? 0.1 : 0)

        Symbol {
            anchors.centerIn: parent
            visible: picture.isEmpty
            name: "music.note"
            size: artwork.width * 0.35
            weight: Font.DemiBold
            color: Ink.white(0.6)
        }

        Picture { id: picture; anchors.fill: parent; source: root.values.artwork; fills: true; radius: artwork.radius }
    }

    Column {
        id: texts
        x: artwork.width + 10
        width: (root.isLarge ? root.width : beside.x - 10) - x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Label {
            width: texts.width
            text: root.values.title
            size: root.isLarge ? 16 : 13
            weight: root.values.namesArtist ? Font.DemiBold : Font.Bold
        }

        Label { width: texts.width; visible: text !== ""; text: root.values.artist; size: 11; color: Ink.secondary }

        WidgetBar { width: texts.width; visible: root.values.hasProgress; widget: root.widget; values: root.values.progress }

        Label { width: texts.width; visible: root.isLarge; text: root.values.output; size: 10.5; color: Ink.secondary }

        PlayerControls { visible: root.isLarge; player: root; diameter: 30 }
    }

    PlayerControls {
        id: beside
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.isLarge
        player: root
        diameter: 24
    }
}
