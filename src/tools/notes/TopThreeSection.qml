import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Notes

// Today's three goals, to write and to tick off.
ColumnLayout {
    id: root

    required property NotesTool tool

    spacing: 6
    Component.onCompleted: tool.refreshDay()

    Hint { text: "Three things that would make today a good day." }

    Repeater {
        model: KeyedModel { rows: root.tool.goalRows }

        RowLayout {
            id: goal

            required property var row

            spacing: 8

            CheckCircle {
                isOn: goal.row.done
                onClicked: root.tool.toggleGoal(goal.row.id)
            }

            GlassField {
                placeholder: `Goal ${goal.row.id + 1}`
                text: goal.row.text
                opacity: goal.row.done ? 0.5 : 1
                onEdited: text => root.tool.setGoal(goal.row.id, text)
            }
        }
    }

    Spacer {}
}
