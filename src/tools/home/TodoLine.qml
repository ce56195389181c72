import QtQuick
import Tavrin.Kit

// A row that can be ticked off.
DetailedLine {
    id: root

    height: 21
    indent: 26
    detailSize: 10

    CheckCircle {
        isOn: root.values.done
        onClicked: root.widget.toggleTodo(root.values.position)
    }
}
