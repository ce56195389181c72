import QtQuick
import Tavrin.Kit
import Tavrin.NowPlaying

// On the closed island while a track plays.
EqualizerCanvas {
    time: timeline.time

    Accessible.role: Accessible.Animation
    Accessible.name: "Music is playing"

    Timeline { id: timeline; interval: 1 / 30 }
}
