import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Time
import Tavrin.Timers

// Sets and starts a countdown timer, then shows it with its controls.
TitledCard {
    id: root

    required property TimeTool tool
    readonly property TimerDial dial: TimerDial { tool: root.tool; time: timeline.time }

    title: "TIMER"
    note: dial.countText
    spacing: 8
    verticalPadding: Math.round((height - contentHeight) / 2)

    DialFace {
        Layout.alignment: Qt.AlignHCenter
        dial: root.dial

        Timeline { id: timeline; interval: 0.5; running: root.tool.hasRunningTimer }
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        visible: root.dial.isSetting
        spacing: 5

        Repeater {
            model: [5, 10, 25]

            Chip {
                required property int modelData
                readonly property bool isSelected: root.dial.minutes === modelData

                title: modelData + "m"
                weight: Font.Bold
                horizontalPadding: 10
                color: isSelected ? "black" : Ink.primary
                fill: Ink.white(isSelected ? 1 : 0.1)
                onClicked: root.dial.minutes = modelData
            }
        }
    }

    // With "Resume" the two are a little wider than the column, and may reach into the card's padding.
    Item {
        Layout.fillWidth: true
        implicitHeight: controls.height
        visible: !root.dial.isSetting

        Row {
            id: controls
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            PillButton {
                title: root.dial.isRunning ? "Pause" : "Resume"
                symbol: root.dial.isRunning ? "pause.fill" : "play.fill"
                onClicked: root.dial.toggle()
            }

            PillButton { title: "Cancel"; symbol: "xmark"; onClicked: root.dial.cancel() }
        }
    }

    TextButton {
        Layout.fillWidth: true
        implicitHeight: 30
        enabled: root.dial.isSetting
        title: enabled ? "Start" : "Running"
        symbol: enabled ? "play.fill" : "hourglass"
        size: 12
        weight: Font.Bold
        color: enabled ? "black" : Ink.white(0.6)
        fill: Ink.white(enabled ? 1 : 0.08)
        onClicked: root.dial.start()
    }
}
