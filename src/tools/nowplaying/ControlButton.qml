import QtQuick
import Tavrin.Kit

// A bare transport symbol that brightens under the pointer.
PlainButton {
    id: root

    property string symbol

    implicitWidth: 32
    implicitHeight: 32
    contentItem: Symbol {
        name: root.symbol
        size: 15
        weight: Font.DemiBold
        color: Ink.white(root.hovered ? 1 : 0.85)
    }
}
