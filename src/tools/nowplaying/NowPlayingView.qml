import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.NowPlaying

// The artwork beside the track, its progress and its controls.
Item {
    id: root

    required property NowPlayingTool tool

    PlainButton {
        id: cover

        width: 104
        height: 104
        radius: 16
        fill: Ink.white(artwork.isEmpty ? 0.08 : 0)
        label: help
        help: "Open the app that's playing"
        onClicked: root.tool.openSource()

        Symbol {
            anchors.centerIn: parent
            visible: artwork.isEmpty
            name: root.tool.placeholderSymbol
            size: 30
            weight: Font.DemiBold
            color: Ink.white(0.5)
        }

        Picture { id: artwork; anchors.fill: parent; source: root.tool.artwork; fills: true; radius: cover.radius }
    }

    ColumnLayout {
        x: cover.width + 18
        width: root.width - x
        spacing: 6

        Label { Layout.fillWidth: true; Layout.rightMargin: 8; text: root.tool.title; size: 15; weight: Font.DemiBold }
        Label { id: subtitle; Layout.fillWidth: true; visible: text !== ""; text: root.tool.subtitle; color: Ink.secondary }
        Hint { Layout.topMargin: subtitle.visible ? 4 : 0; visible: !root.tool.isControllable; text: root.tool.hint }
        TrackProgress { Layout.fillWidth: true; Layout.topMargin: 4; visible: root.tool.isControllable; tool: root.tool }

        RowLayout {
            visible: root.tool.isControllable
            spacing: 16

            ControlButton { symbol: "backward.fill"; label: "Previous"; onClicked: root.tool.send("previous track") }

            PlayButton {
                symbolSize: 14
                isPlaying: root.tool.isPlaying
                label: isPlaying ? "Pause" : "Play"
                onClicked: root.tool.send("playpause")
            }

            ControlButton { symbol: "forward.fill"; label: "Next"; onClicked: root.tool.send("next track") }
        }
    }
}
