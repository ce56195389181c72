import QtQuick
import Tavrin.Developer
import Tavrin.Kit

// The input of the utilities. A text too long for the editor can be read and cleared, but not edited.
Rectangle {
    id: root

    property string text
    readonly property bool isLong: LongText.isLong(text)

    signal edited(string text)

    radius: 10
    color: Ink.white(0.06)

    TextEditor {
        id: editor

        anchors.fill: parent
        anchors.margins: 6
        visible: !root.isLong
        text: LongText.isLong(root.text) ? "" : root.text
        placeholder: "Paste text, JSON, Base64 or a timestamp…"
        placeholderDesign: Type.standard
        size: 11.5
        design: Type.monospaced
        horizontalPadding: 4
        verticalPadding: 4
        onEdited: text => root.edited(text)
        onPasting: (event, from, to) => {
            const pasted = LongText.pasted(text, from, to)
            event.accepted = LongText.isLong(pasted)
            if (event.accepted)
                root.edited(pasted)
        }
    }

    Loader {
        anchors.fill: parent
        anchors.margins: 10
        active: root.isLong
        sourceComponent: Item {
            TextPane { anchors.fill: parent; anchors.bottomMargin: 26; text: root.text; size: 11.5 }

            UtilityButton {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                title: "Clear"
                onClicked: {
                    editor.beginEditing()
                    root.edited("")
                }
            }
        }
    }
}
