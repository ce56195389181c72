import QtQuick
import Tavrin.NowPlaying

// On the closed island while a track plays.
EqualizerCanvas {
    moving: true

    Accessible.role: Accessible.Animation
    Accessible.name: "Music is playing"
}
