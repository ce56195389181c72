import QtQuick
import Tavrin.Kit

// A text as moving dots.
DotCanvas {
    moving: true

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
