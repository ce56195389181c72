import QtQuick
import Tavrin.Kit

// A date and time, or a time alone, whose parts are typed or stepped with the arrow keys, the wheel or the
// arrows beside them. Bind `date` and act on `edited`.
Rectangle {
    id: root

    property alias date: editor.date
    property alias showsDate: editor.showsDate
    property string label
    // Tells the island that keys are expected here, as in a text field.
    readonly property bool takesTyping: true

    signal edited(date date)

    function beginEditing(part) {
        Window.window.requestActivate()
        forceActiveFocus()
        editor.select(part)
    }

    function step(amount) {
        if (editor.current < 0)
            editor.advance(1)
        editor.step(amount)
    }

    implicitWidth: parts.implicitWidth + 28
    implicitHeight: 26
    radius: 8
    color: Ink.white(0.08)

    Accessible.role: Accessible.SpinBox
    Accessible.name: label
    Accessible.description: editor.text

    Keys.onUpPressed: step(1)
    Keys.onDownPressed: step(-1)
    Keys.onLeftPressed: editor.advance(-1)
    Keys.onRightPressed: editor.advance(1)
    Keys.onTabPressed: event => event.accepted = editor.advance(1)
    Keys.onBacktabPressed: event => event.accepted = editor.advance(-1)
    Keys.onPressed: event => editor.type(event.text)

    DateEditor {
        id: editor
        onEdited: date => root.edited(date)
    }

    Row {
        id: parts
        x: 8
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: KeyedModel { rows: editor.parts }

            TextButton {
                required property var row

                title: row.text
                size: 12
                padding: 0
                horizontalPadding: row.editable ? 1 : 0
                verticalPadding: 2
                radius: 3
                enabled: row.editable
                fill: root.activeFocus && editor.current === row.id ? Ink.blue : "transparent"
                onPressed: root.beginEditing(row.id)

                WheelHandler {
                    onWheel: event => {
                        editor.select(row.id)
                        editor.step(Math.sign(event.angleDelta.y))
                    }
                }
            }
        }
    }

    Repeater {
        model: [1, -1]

        TextButton {
            required property int modelData

            x: root.width - 18
            y: modelData > 0 ? 3 : root.height / 2
            width: 14
            height: root.height / 2 - 3
            symbol: modelData > 0 ? "chevron.up" : "chevron.down"
            label: (modelData > 0 ? "Increase " : "Decrease ") + root.label
            size: 7
            weight: Font.Bold
            color: Ink.white(hovered ? 1 : 0.55)
            autoRepeat: true
            onClicked: root.step(modelData)
        }
    }
}
