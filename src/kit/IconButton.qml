import QtQuick
import Tavrin.Kit

// A round button that is a symbol; its `label` is also its tooltip.
PlainButton {
    id: root

    property string symbol
    property color tint: Ink.primary

    implicitWidth: 26
    implicitHeight: 26
    radius: 13
    fill: Ink.white(hovered ? 0.16 : 0.08)
    help: label
    opacity: enabled ? 1 : 0.4
    contentItem: Symbol {
        name: root.symbol
        size: 11
        weight: Font.DemiBold
        color: Ink.alpha(root.tint, root.hovered ? 1 : 0.8)
    }
}
