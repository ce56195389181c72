import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// A scrolling editor of plain text. Bind `text` and act on `edited`; a text that comes back unchanged leaves
// the cursor, the selection and the undo history alone.
//
// A text that the editor would take long over, or, when `exact`, change, is kept as it is: shown whole and
// read-only, over a line that says so. Keys then change nothing, but Undo takes back the paste that made it,
// and Redo, or Undo after "Clear", brings the kept text back.
Item {
    id: root

    property string text
    property string placeholder
    property string label: placeholder
    property real size: 13
    property string design: Type.standard
    property string placeholderDesign: design
    property real horizontalPadding: 0
    property real verticalPadding: 0
    property alias color: edit.color
    // Whether the text must keep every character, also the carriage returns and the line and paragraph
    // separators that the editor would make line feeds.
    property bool exact: false
    // Under a kept text: why it is kept, and how to type anew.
    property string keptNotice
    // Whether a kept text offers "Clear".
    property bool clearable: false
    readonly property bool isKept: keeps(text)

    // The text before the paste that made it kept, and where the paste went, while Undo can bring it back.
    property var beforeKept: undefined
    // The kept text that Undo or "Clear" took away, and what they left, while the editor still holds that.
    property var takenAway: undefined

    signal edited(string text)

    function takeAway(by, value) {
        const away = {text: text, beforeKept: beforeKept, by: by, left: value}
        edited(value)
        if (text === value)
            takenAway = away
    }

    function bringBack() {
        const away = takenAway
        takenAway = undefined
        edited(away.text)
        if (isKept)
            beforeKept = away.beforeKept
    }

    function keeps(value) {
        return exact ? !LongText.fitsEditor(value) : LongText.isLong(value)
    }

    function beginEditing() {
        Window.window.requestActivate()
        if (isKept)
            kept.forceActiveFocus()
        else
            edit.forceActiveFocus()
    }

    // The editor never holds a kept text, nor the focus while one is shown. This may run before `isKept` is
    // brought up to date.
    onTextChanged: {
        const isKept = keeps(text)
        if (!isKept)
            beforeKept = undefined
        if (takenAway !== undefined && text !== takenAway.left)
            takenAway = undefined
        edit.take(isKept ? "" : text)
    }
    onIsKeptChanged: {
        if (isKept)
            showing.restart()
        else
            shown.active = false
        if (isKept && edit.activeFocus)
            kept.forceActiveFocus()
        else if (!isKept && kept.activeFocus)
            edit.forceActiveFocus()
    }
    Component.onCompleted: {
        if (isKept)
            showing.restart()
        edit.take(keeps(text) ? "" : text)
        edit.taking = false
    }

    Timer {
        id: showing

        // At none it would fire within the same turn.
        interval: 1
        onTriggered: shown.active = root.isKept
    }

    ScrollView {
        id: scroll

        anchors.fill: parent
        visible: !root.isKept
        contentHeight: edit.height

        TextEdit {
            id: edit

            // True from the start, since the first text is loaded only when the editor is complete.
            property bool taking: true

            function take(value) {
                if (value === EditorText.of(textDocument))
                    return
                const wasTaking = taking
                taking = true
                text = value
                taking = wasTaking
            }

            // Asked before the editor takes a paste: one that would make the text kept goes to the caller whole.
            function takesPaste(pasted, from, to) {
                const whole = LongText.pasted(EditorText.of(textDocument), pasted, from, to)
                if (!root.keeps(whole))
                    return false
                const before = root.text
                root.edited(whole)
                if (root.keeps(root.text))
                    root.beforeKept = {text: before, cursor: from}
                return true
            }

            width: scroll.width
            height: Math.max(implicitHeight, scroll.height)
            leftPadding: root.horizontalPadding
            rightPadding: root.horizontalPadding
            topPadding: root.verticalPadding
            bottomPadding: root.verticalPadding
            font: Type.font(root.size, Font.Normal, root.design)
            color: Ink.primary
            selectionColor: Ink.alpha(Ink.blue, 0.6)
            selectedTextColor: Ink.primary
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            onTextChanged: {
                const typed = EditorText.of(textDocument)
                if (taking || typed === root.text)
                    return
                // A key can make the text kept too, and Undo then brings back the text that it was typed into.
                const before = root.text
                const cursor = cursorPosition
                root.edited(typed)
                if (root.keeps(root.text) && !root.keeps(before))
                    root.beforeKept = {text: before, cursor: cursor}
            }
            onCursorRectangleChanged: if (activeFocus) scroll.reveal(cursorRectangle.top, cursorRectangle.bottom)
            Keys.onPressed: event => {
                if (event.matches(StandardKey.Paste)) {
                    event.accepted = true
                    Pasting.paste(edit, takesPaste)
                } else if (root.takenAway !== undefined &&
                           event.matches(root.takenAway.by === "clear" ? StandardKey.Undo : StandardKey.Redo)) {
                    event.accepted = true
                    root.bringBack()
                }
            }

            Accessible.role: Accessible.EditableText
            Accessible.name: root.label
            Accessible.multiLine: true

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.IBeamCursor
                // The middle button pastes what is selected, at the place clicked, and not through the editor's
                // own paste.
                acceptedButtons: Qt.LeftButton | Qt.MiddleButton
                onPressed: mouse => {
                    root.beginEditing()
                    mouse.accepted = mouse.button === Qt.MiddleButton
                    if (mouse.accepted && !edit.readOnly) {
                        edit.cursorPosition = edit.positionAt(mouse.x, mouse.y)
                        Pasting.pasteSelection(edit, edit.takesPaste)
                    }
                }
            }

            Label {
                x: edit.leftPadding
                y: edit.topPadding
                width: edit.width - 2 * x
                visible: edit.length === 0 && edit.preeditText === ""
                text: root.placeholder
                topPadding: 0
                size: root.size
                design: root.placeholderDesign
                color: Ink.white(0.35)
                lines: 0
            }
        }
    }

    // Takes the keys while a kept text shows, so that none of them reaches the editor.
    Item {
        id: kept

        // The keys that move through a text scroll the kept one.
        function scrolled(event) {
            const pane = shown.item ? shown.item.pane : null
            if (!pane)
                return false
            const line = root.size * 1.5
            switch (event.key) {
            case Qt.Key_Up: pane.scrollBy(-line); return true
            case Qt.Key_Down: pane.scrollBy(line); return true
            case Qt.Key_PageUp: pane.scrollBy(-0.9 * pane.height); return true
            case Qt.Key_PageDown: pane.scrollBy(0.9 * pane.height); return true
            case Qt.Key_Home: pane.positionViewAtBeginning(); return true
            case Qt.Key_End: pane.positionViewAtEnd(); return true
            }
            return false
        }

        anchors.fill: parent
        visible: root.isKept

        Accessible.role: Accessible.EditableText
        Accessible.name: root.label
        Accessible.description: root.keptNotice
        Accessible.readOnly: true
        Accessible.multiLine: true
        Accessible.focusable: true
        Accessible.focused: activeFocus

        Keys.onPressed: event => {
            if (event.matches(StandardKey.Undo)) {
                const before = root.beforeKept
                if (before !== undefined) {
                    root.takeAway("undo", before.text)
                    if (!root.isKept)
                        edit.cursorPosition = Math.min(before.cursor, edit.length)
                }
                event.accepted = true
            } else if (scrolled(event)) {
                event.accepted = true
            } else {
                event.accepted = event.key !== Qt.Key_Escape && event.key !== Qt.Key_Tab &&
                                 event.key !== Qt.Key_Backtab && !event.matches(StandardKey.Copy) &&
                                 !event.matches(StandardKey.SelectAll)
            }
        }

        Loader {
            id: shown

            anchors.fill: parent
            // Built over the next frames, once what made the text kept or opened the page has returned: a
            // paste of megabytes is stored in that same turn, and the island then draws and takes input again.
            active: false
            asynchronous: true
            sourceComponent: ColumnLayout {
                readonly property Item pane: pane

                spacing: 6

                TextPane {
                    id: pane

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: root.text
                    size: root.size
                    design: root.design
                    horizontalPadding: root.horizontalPadding
                    topMargin: root.verticalPadding
                }

                RowLayout {
                    Layout.leftMargin: root.horizontalPadding
                    spacing: 6

                    Hint {
                        id: notice

                        Layout.alignment: Qt.AlignTop
                        Layout.minimumHeight: clear.visible ? clear.implicitHeight : 0
                        leftPadding: lock.width + 5
                        text: root.keptNotice

                        // Beside the first line.
                        Symbol {
                            id: lock

                            y: Math.round((notice.height - notice.contentHeight) / 2 +
                                          (notice.contentHeight / Math.max(1, notice.lineCount) - height) / 2)
                            name: "lock.fill"
                            size: 10
                            color: Ink.secondary
                        }
                    }

                    TextButton {
                        id: clear

                        Layout.alignment: Qt.AlignTop
                        visible: root.clearable
                        title: "Clear"
                        size: 10.5
                        weight: Font.DemiBold
                        horizontalPadding: 7
                        verticalPadding: 4
                        fill: Ink.white(0.1)
                        onClicked: {
                            root.takeAway("clear", "")
                            root.beginEditing()
                        }
                    }
                }
            }
        }
    }
}
