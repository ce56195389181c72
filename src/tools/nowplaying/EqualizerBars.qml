import QtQuick
import Tavrin.Kit
import Tavrin.NowPlaying

// On the closed island while a track plays.
EqualizerCanvas {
    required property NowPlayingTool tool

    time: timeline.time

    Accessible.role: Accessible.Animation
    Accessible.name: tool.siteName + " is playing"

    Timeline { id: timeline; interval: 0.04 }
}
