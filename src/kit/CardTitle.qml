import QtQuick
import Tavrin.Kit

// The small heading of a card.
Label {
    size: 10
    weight: Font.Bold
    font.letterSpacing: 0.6
    color: Ink.white(0.7)
}
