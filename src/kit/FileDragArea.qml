import QtQuick
import Tavrin.Kit

// An area from which a file can be dragged into other programs. A click without a drag is `tapped`.
MouseArea {
    id: root

    property string path
    property string label: Files.name(path)
    property string help
    property point origin
    property bool dragging: false

    signal tapped

    onPressed: mouse => {
        origin = Qt.point(mouse.x, mouse.y)
        dragging = false
        Overlays.hideTip(root)
    }
    onPositionChanged: mouse => {
        if (!pressed || dragging || Math.hypot(mouse.x - origin.x, mouse.y - origin.y) < 6)
            return
        dragging = true
        Files.startDrag(root, path)
    }
    onClicked: if (!dragging) tapped()

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: help
    Accessible.onPressAction: tapped()

    Tip { text: root.help }
}
