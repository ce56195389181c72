import QtQuick
import Tavrin.Kit

// The grid button of the header.
TextButton {
    property bool isActive

    width: 30
    height: 24
    radius: 12
    symbol: "square.grid.2x2"
    size: 12
    weight: Font.DemiBold
    color: Ink.white(isActive ? 1 : hovered ? 0.9 : 0.7)
    fill: Ink.white(isActive ? 0.16 : 0)
    label: "All tools"
    help: label
}
