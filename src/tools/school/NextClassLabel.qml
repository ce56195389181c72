import QtQuick
import Tavrin.Kit

// The next class in the wing of the closed island. A long subject is cut so that the time stays.
Label {
    size: 11
    weight: Font.DemiBold
    design: Type.rounded
    color: Ink.mint
    elide: Text.ElideMiddle
}
