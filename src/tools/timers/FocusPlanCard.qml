import QtQuick
import QtQuick.Layouts
import Tavrin.Focus
import Tavrin.Kit
import Tavrin.Timers

// The focus timer with its place in the plan, its controls and its two settings.
TitledCard {
    id: root

    required property FocusTimerTool tool
    readonly property FocusPlan plan: FocusPlan { tool: root.tool; barWidth: bar.width }

    title: "FOCUS"
    note: "Block " + plan.blockNumber + " of 4"
    spacing: 8

    RowLayout {
        spacing: 10

        ColumnLayout {
            spacing: 1

            Label { text: root.tool.remainingText; size: 28; weight: Font.Bold; design: Type.rounded }
            Label { Layout.fillWidth: true; text: root.plan.subtitle; size: 10.5; color: Ink.white(0.72) }
        }

        IconButton { symbol: "arrow.counterclockwise"; label: "Start over"; onClicked: root.tool.reset() }

        PlayButton {
            isPlaying: root.tool.isRunning
            fill: root.tool.isResting ? HubStyle.teal : HubStyle.amber
            label: isPlaying ? "Pause focus" : "Start focus"
            onClicked: isPlaying ? root.tool.pause() : root.tool.start()
        }
    }

    Item {
        id: bar

        Layout.fillWidth: true
        implicitHeight: 12

        Accessible.role: Accessible.ProgressBar
        Accessible.name: "Today's plan: block " + root.plan.blockNumber + " of 4"

        Repeater {
            model: KeyedModel { rows: root.plan.segments }

            Rectangle {
                id: segment

                required property var row

                x: row.x
                width: row.width
                height: bar.height
                radius: 4
                color: row.color

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -1
                    visible: segment.row.isCurrent
                    radius: 5
                    color: "transparent"
                    border.width: 1.5
                    border.color: Ink.white(0.6)
                }
            }
        }
    }

    Row {
        spacing: 6

        Chip {
            title: root.plan.presetText
            help: "Change work and rest lengths"
            onClicked: root.tool.cyclePreset()
        }

        Chip {
            readonly property bool isOn: root.tool.focusSoundOn

            title: isOn ? "Sound bath" : "Silent"
            symbol: isOn ? "speaker.wave.2.fill" : "speaker.slash"
            color: isOn ? Ink.rgb(0.75, 0.94, 0.87) : Ink.white(0.75)
            fill: isOn ? Ink.alpha(HubStyle.teal, 0.2) : Ink.white(0.08)
            help: "Play a calm sound while you focus"
            onClicked: root.tool.focusSoundOn = !isOn
        }
    }

    Spacer {}
}
