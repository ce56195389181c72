import QtQuick
import Tavrin.Kit

// The input of the utilities, which keeps every character that it is given.
Rectangle {
    id: root

    property alias text: editor.text

    signal edited(string text)

    radius: 10
    color: Ink.white(0.06)

    TextEditor {
        id: editor

        anchors.fill: parent
        anchors.margins: 6
        placeholder: "Paste text, JSON, Base64 or a timestamp…"
        placeholderDesign: Type.standard
        size: 11.5
        design: Type.monospaced
        horizontalPadding: 4
        verticalPadding: 4
        exact: true
        keptNotice: "Kept exactly as pasted, so it can't be edited here. Clear it to type anew."
        clearable: true
        onEdited: text => root.edited(text)
    }
}
