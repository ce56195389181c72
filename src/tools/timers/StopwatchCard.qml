import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Time
import Tavrin.Timers

// The stopwatch with its laps.
TitledCard {
    id: root

    required property TimeTool tool
    readonly property bool isRunning: tool.stopwatchRunning
    readonly property StopwatchReading reading: StopwatchReading { tool: root.tool; time: timeline.time }

    title: "STOPWATCH"
    note: reading.countText

    RowLayout {
        spacing: 6

        Label {
            Layout.fillWidth: true
            text: root.reading.timeText
            size: 22
            minimumScale: 0.7
            weight: Font.Bold
            design: Type.rounded

            Timeline { id: timeline; interval: 0.1; running: root.isRunning }
        }

        PillButton { visible: root.isRunning; title: "Lap"; symbol: "flag"; onClicked: root.tool.markLap() }

        PillButton {
            visible: !root.isRunning && root.reading.elapsed > 0
            title: "Reset"
            symbol: "arrow.counterclockwise"
            onClicked: root.tool.resetStopwatch()
        }

        PlayButton {
            diameter: 28
            symbolSize: 11
            isPlaying: root.isRunning
            label: isPlaying ? "Pause stopwatch" : "Start stopwatch"
            onClicked: root.tool.toggleStopwatch()
        }
    }

    LapBar { Layout.fillWidth: true; reading: root.reading }

    RowLayout {
        Label { Layout.fillWidth: true; text: root.reading.summary; size: 10; color: Ink.secondary }
        Label { text: root.reading.lastLapText; size: 10; color: Ink.secondary }
    }

    Spacer {}
}
