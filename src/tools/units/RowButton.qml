import QtQuick
import Tavrin.Kit

// A button whose label starts at its left edge.
PlainButton {
    id: root

    property real size: 11
    property color color: Ink.primary

    contentItem: Label { text: root.label; size: root.size; weight: Font.DemiBold; color: root.color }
}
