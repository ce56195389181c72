import QtQuick
import Tavrin.Kit

// A scrolling editor of plain text. Bind `text` and act on `edited`; a text that comes back unchanged leaves
// the cursor, the selection and the undo history alone.
ScrollView {
    id: root

    property string text
    property string placeholder
    property string label: placeholder
    property real size: 13
    property string design: Type.standard
    property string placeholderDesign: design
    property real horizontalPadding: 0
    property real verticalPadding: 0
    property alias readOnly: edit.readOnly
    property alias color: edit.color

    // Asked with the pasted text and the range that it replaces before the editor takes a paste; returns true
    // when it took the paste itself.
    property var takesPaste: null

    signal edited(string text)

    function beginEditing() {
        Window.window.requestActivate()
        edit.forceActiveFocus()
    }

    contentHeight: edit.height
    onTextChanged: edit.take(text)
    Component.onCompleted: {
        edit.take(text)
        edit.taking = false
    }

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

        width: root.width
        height: Math.max(implicitHeight, root.height)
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
            if (!taking && typed !== root.text)
                root.edited(typed)
        }
        onCursorRectangleChanged: if (activeFocus) root.reveal(cursorRectangle.top, cursorRectangle.bottom)
        Keys.onPressed: event => {
            if (event.matches(StandardKey.Paste)) {
                event.accepted = true
                Pasting.paste(edit, root.takesPaste)
            }
        }

        Accessible.role: Accessible.EditableText
        Accessible.name: root.label
        Accessible.multiLine: true

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.IBeamCursor
            // The middle button pastes what is selected, at the place clicked, and not through the editor's own
            // paste.
            acceptedButtons: Qt.LeftButton | Qt.MiddleButton
            onPressed: mouse => {
                root.beginEditing()
                mouse.accepted = mouse.button === Qt.MiddleButton
                if (mouse.accepted && !edit.readOnly) {
                    edit.cursorPosition = edit.positionAt(mouse.x, mouse.y)
                    Pasting.pasteSelection(edit, root.takesPaste)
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
