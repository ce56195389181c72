import QtQuick
import Tavrin.Kit
import Tavrin.Weather

// The small title of a card or of the search.
Label {
    size: 10
    weight: Font.Bold
    font.letterSpacing: 0.6
    color: Ink.white(0.7)
}
