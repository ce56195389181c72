import QtQuick
import Tavrin.Kit

// The title over a group of the message's options.
Label {
    size: 10
    weight: Font.Bold
    font.letterSpacing: 0.6
    color: Ink.white(0.7)
}
