import QtQuick
import QtQuick.Layouts
import Tavrin.Focus
import Tavrin.Kit

// The five ambiences side by side, over their volume.
Column {
    id: root

    required property FocusTimerTool tool

    spacing: 10

    RowLayout {
        width: root.width
        spacing: 8

        Repeater {
            // In the order of SoundScene.
            model: [
                { name: "Sound bath", symbol: "circle.circle", about: "Slow singing bowls that hum and fade" },
                { name: "Nature", symbol: "leaf", about: "A gentle stream with birds far off" },
                { name: "Ambient", symbol: "sparkles", about: "Soft, drifting notes, Japanese-ambient style" },
                { name: "Rain", symbol: "cloud.rain", about: "Light rain with soft drops" },
                { name: "Wind chimes", symbol: "wind", about: "Wind chimes stirring in a breeze" }
            ]

            SceneTile {
                required property var modelData
                required property int index

                Layout.fillWidth: true
                Layout.preferredWidth: 10
                name: modelData.name
                symbol: modelData.symbol
                description: modelData.about
                isPlaying: root.tool.playingScene === index
                onClicked: root.tool.toggleScene(index)
            }
        }
    }

    RowLayout {
        width: root.width
        spacing: 8

        Symbol { name: "speaker.fill"; size: 10; color: Ink.secondary }

        Slider {
            Layout.fillWidth: true
            label: "Sound volume"
            value: root.tool.noiseVolume
            onMoved: root.tool.noiseVolume = value
        }

        Symbol { name: "speaker.wave.3.fill"; size: 10; color: Ink.secondary }
    }
}
