import QtQuick
import Tavrin.Kit

// The caption over one figure of a card.
CardTitle {
    size: 9
    font.letterSpacing: 0.4
    color: Ink.white(0.62)
}
