import QtQuick
import Tavrin.Kit

// Names the timer that has just ended, on the closed island.
Label {
    size: 11
    weight: Font.Bold
    design: Type.rounded
    color: Ink.orange
}
