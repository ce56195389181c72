import QtQuick
import QtQuick.Templates as T
import Tavrin.Kit

// A one-line text field without a plate. Bind `text` and act on `edited`, or leave the text to the field.
T.TextField {
    id: root

    property string placeholder
    property real size: 12
    property int weight: Font.Normal
    property string design: Type.standard
    property real verticalPadding: 0

    signal edited(string text)
    signal submitted

    // The island has the keyboard only while it is asked for.
    function beginEditing() {
        Window.window.requestActivate()
        forceActiveFocus()
    }

    implicitWidth: 120
    implicitHeight: Math.ceil(prompt.implicitHeight) + 2 * verticalPadding
    topPadding: verticalPadding + prompt.topPadding
    bottomPadding: verticalPadding + prompt.bottomPadding
    font: Type.font(size, weight, design)
    color: Ink.primary
    selectionColor: Ink.alpha(Ink.blue, 0.6)
    selectedTextColor: Ink.primary
    selectByMouse: true
    maximumLength: 1000000
    verticalAlignment: TextInput.AlignVCenter
    onPressed: beginEditing()
    onTextEdited: edited(text)
    onAccepted: submitted()
    Keys.onPressed: event => {
        if (event.matches(StandardKey.Paste)) {
            event.accepted = true
            Pasting.paste(root)
        }
    }

    Accessible.role: Accessible.EditableText
    Accessible.name: placeholder

    // The middle button pastes what is selected, at the place clicked, and not through the field's own paste.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.MiddleButton
        onPressed: mouse => {
            if (root.readOnly)
                return
            root.beginEditing()
            root.cursorPosition = root.positionAt(mouse.x, mouse.y)
            Pasting.pasteSelection(root)
        }
    }

    Label {
        id: prompt
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholder
        size: root.size
        weight: root.weight
        design: root.design
        color: Ink.white(0.35)
        horizontalAlignment: root.horizontalAlignment
        Accessible.ignored: true
    }
}
