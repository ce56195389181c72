import QtQuick
import QtQuick.Layouts
import Tavrin.Focus
import Tavrin.Kit

// The break that is due, above the switches of the two reminders.
Item {
    id: root

    required property FocusTimerTool tool

    ColumnLayout {
        width: parent.width
        spacing: 8

        BreakCard {
            visible: title !== ""
            title: root.tool.dueTitle
            titleSize: 14
            hint: root.tool.dueInstruction
            lineSpacing: 3
            controls: [
                PillButton { title: "Done"; symbol: "checkmark"; prominent: true; onClicked: root.tool.finishBreak() },
                PillButton { title: "5 min"; symbol: "zzz"; onClicked: root.tool.snoozeBreak() }
            ]
        }

        BreakCard {
            title: "Eye breaks every 20 minutes"
            hint: root.tool.eyeHint
            controls: GlassSwitch {
                label: "Eye breaks"
                isOn: root.tool.eyeBreaksOn
                onSwitched: isOn => root.tool.eyeBreaksOn = isOn
            }
        }

        BreakCard {
            title: "Stand up every 50 minutes"
            hint: root.tool.standHint
            controls: GlassSwitch {
                label: "Stand-up reminders"
                isOn: root.tool.standBreaksOn
                onSwitched: isOn => root.tool.standBreaksOn = isOn
            }
        }
    }
}
