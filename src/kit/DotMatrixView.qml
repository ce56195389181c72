import QtQuick
import Tavrin.Kit

// A text as moving dots.
DotCanvas {
    time: timeline.time

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Timeline { id: timeline; interval: 1 / 30 }
}
