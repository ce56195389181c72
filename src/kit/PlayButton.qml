import QtQuick
import Tavrin.Kit

// A filled circle with a black pause symbol while `isPlaying`, else a play symbol.
PlainButton {
    id: root

    property bool isPlaying
    property real diameter: 36
    property real symbolSize: 13

    implicitWidth: diameter
    implicitHeight: diameter
    radius: diameter / 2
    fill: Ink.primary
    contentItem: Symbol {
        name: root.isPlaying ? "pause.fill" : "play.fill"
        size: root.symbolSize
        weight: Font.Bold
        color: "black"
    }
}
