import QtQuick
import QtQuick.Layouts
import Tavrin.Clipboard
import Tavrin.Kit

// The clipboard's history, newest first.
ColumnLayout {
    id: root

    required property ClipboardTool tool
    readonly property bool isEmpty: clips.rows.length === 0

    spacing: 8

    RowLayout {
        Label {
            Layout.fillWidth: true
            text: root.tool.headerText
            size: 11
            color: Ink.white(0.6)

            Timeline { id: timeline; interval: 1; running: !root.isEmpty }
        }

        TextButton {
            visible: !root.isEmpty
            title: "Clear"
            color: Ink.white(0.6)
            onClicked: root.tool.clear()
        }
    }

    Hint {
        Layout.topMargin: 4
        visible: root.isEmpty
        text: "Kept on this computer only, and cleared when Tavrin quits. Passwords from password managers are never saved."
        size: 12
    }

    ScrollList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 4
        showsIndicator: false
        model: KeyedModel { id: clips; rows: root.tool.rows }
        delegate: ClipRow {
            required property var row
            required property int index

            width: ListView.view.width
            label: row.preview
            help: row.tooltip
            justCopied: row.justCopied
            age: root.tool.ageText(row.date, timeline.now)
            onClicked: root.tool.copyRow(index)
        }
    }
}
