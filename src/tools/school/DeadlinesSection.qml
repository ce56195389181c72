import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.School

// The deadlines under the form that adds one.
ColumnLayout {
    id: root

    required property SchoolTool tool

    function add() {
        tool.addDeadline(title.text, due.date)
        title.clear()
    }

    spacing: 6

    RowLayout {
        spacing: 6

        GlassField { id: title; placeholder: "Assignment"; onSubmitted: root.add() }
        DateField { id: due; label: "Due"; date: root.tool.proposedDue(); onEdited: date => due.date = date }
        IconButton { symbol: "plus"; label: "Add deadline"; onClicked: root.add() }
    }

    Hint {
        visible: list.count === 0
        text: "Add assignments and exams. They're sorted by what's due first."
    }

    ScrollList {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        showsIndicator: false
        spacing: 3
        model: KeyedModel { rows: root.tool.deadlineRows }
        delegate: RemovableRow {
            id: deadline

            required property var row

            removeLabel: "Remove deadline"
            onRemoved: root.tool.removeDeadline(row.id)

            CheckCircle { isOn: deadline.row.done; onClicked: root.tool.toggleDeadline(deadline.row.id) }
            TaskLabel { text: deadline.row.title; done: deadline.row.done }
            Label {
                text: deadline.row.due
                size: 11
                weight: Font.DemiBold
                color: deadline.row.isUrgent ? Ink.orange : Ink.secondary
            }
        }
    }
}
