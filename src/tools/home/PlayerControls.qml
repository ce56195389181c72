import QtQuick

// Previous, play or pause, and next.
Row {
    id: root

    required property Piece player
    property real diameter

    // Greyed buttons still take their clicks, which would otherwise open the tool; the engine ignores them.
    spacing: 4
    opacity: player.values.isKnown ? 1 : 0.5

    WidgetRoundButton {
        visible: root.player.values.skips
        diameter: root.diameter
        symbol: "backward.fill"
        label: "Previous"
        onClicked: root.player.widget.send("previous track")
    }

    WidgetRoundButton {
        diameter: root.diameter
        prominent: true
        symbol: root.player.values.isPlaying ? "pause.fill" : "play.fill"
        label: root.player.values.isPlaying ? "Pause" : "Play"
        onClicked: root.player.widget.send("playpause")
    }

    WidgetRoundButton {
        visible: root.player.values.skips
        diameter: root.diameter
        symbol: "forward.fill"
        label: "Next"
        onClicked: root.player.widget.send("next track")
    }
}
