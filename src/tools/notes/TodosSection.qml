import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Notes

// The to-dos under the field that adds one.
ColumnLayout {
    id: root

    required property NotesTool tool

    spacing: 6

    RowLayout {
        spacing: 6

        GlassField {
            placeholder: "Add a to-do and press Enter"
            onSubmitted: {
                root.tool.addTodo(text)
                clear()
            }
        }

        TextButton {
            visible: root.tool.hasDoneTodos
            title: "Clear done"
            color: Ink.secondary
            onClicked: root.tool.clearDone()
        }
    }

    Hint {
        visible: list.count === 0
        text: "Nothing to do. Nice."
    }

    ScrollList {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        showsIndicator: false
        spacing: 3
        model: KeyedModel { rows: root.tool.todoRows }
        delegate: RemovableRow {
            id: todo

            required property var row

            removeLabel: "Delete to-do"
            onRemoved: root.tool.remove(row.id)

            CheckCircle { isOn: todo.row.done; onClicked: root.tool.toggle(todo.row.id) }
            TaskLabel { text: todo.row.text; done: todo.row.done }
        }
    }
}
