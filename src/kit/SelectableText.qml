import QtQuick
import Tavrin.Kit

// A wrapping plain text that can be selected and copied.
TextEdit {
    id: root

    property real size: 12
    property int weight: Font.Normal
    property string design: Type.standard

    readOnly: true
    font: Type.font(size, weight, design)
    color: Ink.primary
    selectionColor: Ink.alpha(Ink.blue, 0.6)
    selectedTextColor: Ink.primary
    selectByMouse: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    // The island asks for the keyboard only once there is something to copy.
    onSelectedTextChanged: if (selectedText !== "") Window.window.requestActivate()

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
