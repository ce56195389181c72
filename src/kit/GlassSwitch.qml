import QtQuick
import Tavrin.Kit

// A small switch. Its `label` is only heard; it shows `isOn` and asks for a change through `switched`.
PlainButton {
    id: root

    property bool isOn

    signal switched(bool isOn)

    implicitWidth: 28
    implicitHeight: 16
    radius: 8
    fill: isOn ? Ink.blue : Ink.white(0.18)
    checkable: true
    checked: isOn
    onClicked: {
        switched(!isOn)
        checked = Qt.binding(() => isOn)
    }

    Accessible.role: Accessible.CheckBox

    Behavior on fill { ColorAnimation { duration: 150 } }

    Rectangle {
        x: root.isOn ? 13 : 1
        y: 1
        width: 14
        height: 14
        radius: 7

        Behavior on x { EaseOut {} }
    }
}
