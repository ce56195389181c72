import QtQuick
import Tavrin.Kit

// One ambience, which a click plays or stops.
PlainButton {
    id: root

    property string name
    property string symbol
    property string description
    property bool isPlaying

    implicitHeight: Math.max(104, implicitContentHeight) + 2 * padding
    padding: 10
    radius: 12
    fill: Ink.white(isPlaying ? 0.16 : 0.07)
    label: (isPlaying ? "Stop " : "Play ") + name
    contentItem: Column {
        spacing: 6

        Symbol {
            height: 20
            name: root.isPlaying ? "pause.circle.fill" : root.symbol
            size: 18
            weight: Font.DemiBold
            color: root.isPlaying ? Ink.teal : Ink.primary
        }

        Label { width: parent.width; text: root.name; weight: Font.DemiBold }
        Label { width: parent.width; text: root.description; size: 10; color: Ink.secondary; lines: 3 }
    }
}
