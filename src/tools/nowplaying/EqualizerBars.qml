import QtQuick
import Tavrin.NowPlaying

// On the closed island while a track plays.
EqualizerCanvas {
    required property NowPlayingTool tool

    moving: true

    Accessible.role: Accessible.Animation
    Accessible.name: tool.siteName + " is playing"
}
