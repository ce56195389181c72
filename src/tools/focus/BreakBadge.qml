import QtQuick
import Tavrin.Kit

// A due break on the closed island.
Label {
    size: 11
    weight: Font.Bold
    design: Type.rounded
    color: Ink.orange
}
