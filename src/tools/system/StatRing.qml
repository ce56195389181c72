import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// One share as a ring over its label.
Rectangle {
    id: root

    required property var row

    Layout.fillWidth: true
    Layout.fillHeight: true
    radius: 14
    color: Ink.fill

    Accessible.role: Accessible.StaticText
    Accessible.name: row.spoken

    Ring {
        id: ring
        anchors.horizontalCenter: parent.horizontalCenter
        y: 7
        width: 48 + lineWidth
        height: width
        lineWidth: 6
        value: root.row.arc
        color: root.row.isHigh ? Ink.rgb(1, 0.42, 0.37) : Ink.primary
        trackColor: Ink.white(0.14)

        Label {
            anchors.centerIn: parent
            text: root.row.percent
            size: 14
            weight: Font.Bold
            design: Type.rounded
            Accessible.ignored: true
        }
    }

    CardTitle {
        anchors { top: ring.bottom; topMargin: 3; horizontalCenter: parent.horizontalCenter }
        text: root.row.id
        size: 9.5
        Accessible.ignored: true
    }
}
