import QtQuick
import Tavrin.Island
import Tavrin.Kit

// A note pinned below the notch, with its buttons while the pointer is over it.
Item {
    id: root

    required property IslandViewModel model
    required property string text

    HoverHandler { id: hover }

    Symbol {
        id: pin
        x: 22
        y: root.model.notch.height + 2
        name: "pin.fill"
        size: 10
        weight: Font.DemiBold
        color: Ink.amber
    }

    Label {
        id: note
        x: pin.x + pin.width + 8
        y: root.model.notch.height
        width: root.width - x - 22
        text: root.text
        lines: hover.hovered ? 1 : 3
    }

    Row {
        x: note.x
        y: note.y + note.height + 6
        spacing: 6
        visible: hover.hovered
        opacity: hover.hovered ? 1 : 0

        Behavior on opacity { EaseOut {} }

        PinActionButton { title: "Open note"; onClicked: root.model.openNote() }
        PinActionButton { title: "Copy"; onClicked: root.model.copyNote() }
        PinActionButton { title: "Unpin"; highlighted: true; onClicked: root.model.unpinNote() }
    }
}
