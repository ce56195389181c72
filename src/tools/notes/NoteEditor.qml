import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Notes

// The text of a note over its status and actions. Every keystroke is stored.
ColumnLayout {
    id: root

    required property NotesListModel model
    required property string noteID
    required property var note
    readonly property color danger: Ink.rgb(1, 0.54, 0.5)

    spacing: 6

    TextEditor {
        Layout.fillWidth: true
        Layout.fillHeight: true
        horizontalPadding: 5
        placeholder: "Start typing. The first line becomes the title."
        keptNotice: "Too long to edit here, so it's shown as it is kept. Copy it or put it on the Shelf to edit it elsewhere."
        text: root.note.body ?? ""
        onEdited: text => { if (root.note.id === root.noteID) root.model.edit(root.noteID, text) }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Ink.white(0.08)
    }

    RowLayout {
        spacing: 6

        Label {
            Layout.fillWidth: true
            text: root.note.status ?? ""
            size: 10.5
            minimumScale: 0.85
            color: Ink.secondary
        }

        SmallPill {
            title: root.note.isPinned ? "On notch" : "Show on notch"
            symbol: "pin.fill"
            color: root.note.isPinned ? "black" : Ink.primary
            fill: root.note.isPinned ? Ink.amber : Ink.white(0.1)
            onClicked: root.model.togglePin()

            Behavior on fill { Spring {} }
        }

        IconButton {
            symbol: root.note.starred ? "star.fill" : "star"
            label: root.note.starred ? "Kept at top of list" : "Keep at top of list"
            tint: root.note.starred ? Ink.rgb(1, 0.82, 0.54) : Ink.primary
            onClicked: root.model.toggleStar()
        }

        IconButton { symbol: "doc.on.doc"; label: "Copy note"; onClicked: root.model.copy() }

        IconButton {
            symbol: "tray.and.arrow.down"
            label: "Put on Shelf as a text file"
            onClicked: root.model.sendToShelf()
        }

        IconButton {
            visible: !root.model.confirmDelete
            symbol: "trash"
            label: "Delete note"
            tint: root.danger
            onClicked: root.model.armDelete()
        }

        SmallPill {
            visible: root.model.confirmDelete
            title: "Delete?"
            symbol: "trash"
            color: root.danger
            fill: Ink.alpha(Ink.red, 0.18)
            onClicked: root.model.deleteArmed()
        }
    }
}
