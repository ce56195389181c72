import QtQuick
import Tavrin.Kit
import Tavrin.NowPlaying

// How far the track has played, running on between polls.
Item {
    id: root

    required property NowPlayingTool tool
    property var progress: tool.progress(timeline.time)

    function update() {
        progress = tool.progress(timeline.time)
    }

    implicitHeight: position.y + position.height

    Timeline { id: timeline; interval: 0.5; running: root.tool.isPlaying; onTicked: root.update() }
    Connections { target: root.tool; function onChanged() { root.update() } }

    Bar {
        width: root.width
        value: root.progress.fraction
        minimumFill: 4
        trackColor: Ink.white(0.15)
    }

    Label { id: position; y: 8; text: root.progress.position; size: 10.5; color: Ink.secondary }
    Label { x: root.width - width; y: 8; text: root.progress.duration; size: 10.5; color: Ink.secondary }
}
