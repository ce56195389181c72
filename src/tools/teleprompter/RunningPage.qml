import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Teleprompter

// The scrolling script over its transport buttons.
ColumnLayout {
    id: root

    required property TeleprompterTool tool

    spacing: 8

    ScriptCanvas {
        Layout.fillWidth: true
        Layout.fillHeight: true
        script: root.tool.script
        fontSize: root.tool.fontSize
        offset: root.tool.isPlaying ? root.tool.offset(timeline.time) : root.tool.offsetAtStart

        Accessible.role: Accessible.StaticText
        Accessible.name: script

        Timeline { id: timeline; running: root.tool.isPlaying }
    }

    RowLayout {
        spacing: 8

        IconButton { symbol: "backward.fill"; label: "Back a little"; onClicked: root.tool.stepBack() }
        PillButton {
            title: root.tool.isPlaying ? "Pause" : "Resume"
            symbol: root.tool.isPlaying ? "pause.fill" : "play.fill"
            prominent: true
            onClicked: root.tool.togglePause()
        }
        IconButton { symbol: "forward.fill"; label: "Ahead a little"; onClicked: root.tool.stepAhead() }
        IconButton { symbol: "tortoise.fill"; label: "Slower"; onClicked: root.tool.changeSpeed(-6) }
        IconButton { symbol: "hare.fill"; label: "Faster"; onClicked: root.tool.changeSpeed(6) }
        Spacer {}
        PillButton { title: "Stop"; symbol: "stop.fill"; onClicked: root.tool.stop() }
    }
}
