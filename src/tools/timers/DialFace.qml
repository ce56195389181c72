import QtQuick
import Tavrin.Kit
import Tavrin.Timers

// The ring that is turned to set a timer, and on which the timer then runs down.
MouseArea {
    id: root

    required property TimerDial dial

    function turn(mouse) {
        dial.turnTo(mouse.x - width / 2, mouse.y - height / 2)
    }

    implicitWidth: 140
    implicitHeight: 140
    preventStealing: true
    onPressed: mouse => turn(mouse)
    onPositionChanged: mouse => turn(mouse)

    Accessible.role: Accessible.Dial
    Accessible.name: dial.description
    Accessible.onIncreaseAction: dial.minutes += 1
    Accessible.onDecreaseAction: dial.minutes -= 1

    Ring {
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        width: 122 + lineWidth
        height: width
        lineWidth: 9
        value: root.dial.fraction
        color: root.dial.isSetting ? Ink.primary : HubStyle.amber
    }

    Item {
        anchors.fill: parent
        visible: root.dial.isSetting
        rotation: visible ? root.dial.fraction * 360 : 0

        // The knob of 14 points, with an outline of 3 centred on its edge.
        Rectangle {
            x: (root.width - width) / 2
            y: 9 - height / 2
            width: 17
            height: 17
            radius: 8.5
            border.width: 3
            border.color: Ink.rgb(0.08, 0.08, 0.08)
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 2

        Label {
            width: 104
            text: root.dial.timeText
            size: 28
            minimumScale: 0.7
            weight: Font.Light
            design: Type.rounded
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }

        Label {
            width: 104
            text: root.dial.caption
            size: 10
            color: Ink.secondary
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}
