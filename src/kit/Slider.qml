import QtQuick
import QtQuick.Templates as T
import Tavrin.Kit

// A small slider. Bind `value` and act on `moved`.
T.Slider {
    id: root

    property string label
    property real knob: 14

    implicitWidth: 110
    implicitHeight: 18
    focusPolicy: Qt.NoFocus

    Accessible.name: label

    background: Bar {
        y: (root.height - height) / 2
        width: root.width
        height: 4
        value: root.position
        color: Ink.blue
        trackColor: Ink.white(0.18)
        Accessible.ignored: true
    }

    handle: Rectangle {
        x: root.position * (root.width - width)
        y: (root.height - height) / 2
        width: root.knob
        height: root.knob
        radius: root.knob / 2
        color: root.pressed ? Qt.darker("white", 1.15) : "white"
    }
}
