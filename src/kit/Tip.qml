import QtQuick
import Tavrin.Kit

// Gives the item that holds it a tooltip.
HoverHandler {
    property string text
    readonly property string shown: hovered ? text : ""

    onShownChanged: shown ? Overlays.showTip(parent, shown) : Overlays.hideTip(parent)
}
