import QtQuick
import Tavrin.Kit
import Tavrin.Weather

// The sky and the temperature on the closed island.
Row {
    id: root

    required property int kind
    required property string temperature
    required property string help

    spacing: 4

    Accessible.role: Accessible.StaticText
    Accessible.name: help

    AnimatedSky { width: 26; height: 20; kind: root.kind }

    Label {
        height: 20
        text: root.temperature
        size: 11
        weight: Font.Bold
        design: Type.rounded
        Accessible.ignored: true
    }

    Tip { text: root.help }
}
