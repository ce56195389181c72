import QtQuick
import Tavrin.Kit
import Tavrin.Weather

// How far the day has come between sunrise and sunset.
Item {
    id: root

    required property var arc

    implicitHeight: rise.y + rise.height

    Accessible.role: Accessible.StaticText
    Accessible.name: "Sunrise " + arc.sunrise + ", sunset " + arc.sunset

    SunArcCanvas { width: root.width; height: 32; progress: root.arc.progress }

    Label {
        id: rise
        y: 32
        text: "↑ " + root.arc.sunrise
        size: 9.5
        color: Ink.secondary
        Accessible.ignored: true
    }

    Label {
        y: rise.y
        anchors.right: parent.right
        text: root.arc.sunset + " ↓"
        size: 9.5
        color: Ink.secondary
        Accessible.ignored: true
    }
}
