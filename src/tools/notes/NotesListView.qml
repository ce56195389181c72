import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Notes

// The searchable list of notes beside the editor of the selected one.
Item {
    id: root

    required property var tool
    readonly property var shown: notes.shown

    NotesListModel {
        id: notes
        tool: root.tool
    }

    ColumnLayout {
        id: column
        width: 188
        height: parent.height
        spacing: 6

        RowLayout {
            spacing: 6

            GlassField {
                placeholder: "Search"
                text: notes.query
                onEdited: text => notes.query = text
            }

            IconButton {
                symbol: "plus"
                label: "New note"
                onClicked: {
                    notes.query = ""
                    list.positionViewAtIndex(notes.newNote(), ListView.Contain)
                }
            }
        }

        Hint {
            Layout.margins: 6
            visible: text !== ""
            text: notes.emptyText
        }

        ScrollList {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            showsIndicator: false
            spacing: 2
            model: notes
            delegate: NoteRow { onClicked: notes.select(row.id) }
        }
    }

    Rectangle {
        x: column.width + 8
        width: root.width - x
        height: root.height
        radius: 16
        color: Ink.fill

        // Each note gets a fresh editor, so that undo never reaches into another note.
        Repeater {
            model: KeyedModel { rows: root.shown.id ? [root.shown.id] : [] }

            NoteEditor {
                required property string row

                anchors.fill: parent
                anchors.margins: 10
                model: notes
                noteID: row
                note: root.shown.id === row ? root.shown : ({})
            }
        }

        ColumnLayout {
            anchors.centerIn: parent
            visible: !root.shown.id
            spacing: 8

            Label { Layout.alignment: Qt.AlignHCenter; text: "No note selected"; size: 13; weight: Font.DemiBold }
            PillButton {
                Layout.alignment: Qt.AlignHCenter
                title: "New note"
                symbol: "plus"
                prominent: true
                onClicked: notes.newNote()
            }
        }
    }
}
