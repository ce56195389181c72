import QtQuick
import Tavrin.Kit

// The thumb at the right edge of a vertical flickable; it can be dragged.
MouseArea {
    id: root

    required property Flickable view
    readonly property real range: view.contentHeight - view.height
    property real grip

    parent: view
    x: view.width - width
    y: range > 0 ? (view.height - height) * Math.max(0, Math.min((view.contentY - view.originY) / range, 1)) : 0
    z: 1
    width: 7
    height: range > 0 ? Math.max(20, view.height * view.height / view.contentHeight) : 0
    hoverEnabled: true
    onPressed: mouse => grip = mouse.y
    onPositionChanged: mouse => {
        const position = (y + mouse.y - grip) / (view.height - height)
        if (pressed)
            view.contentY = view.originY + Math.round(range * Math.max(0, Math.min(position, 1)))
    }

    Rectangle {
        anchors.right: parent.right
        width: 4
        height: parent.height
        radius: 2
        color: Ink.white(root.containsMouse || root.pressed ? 0.45 : 0.22)
    }
}
