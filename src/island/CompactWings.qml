import QtQuick
import Tavrin.Island
import Tavrin.Kit

// The closed island's face and a tool's compact view, either side of the notch.
Item {
    id: root

    required property IslandViewModel model
    readonly property real inset: 14
    readonly property real wing: (width - model.notch.width) / 2 - inset

    BuddyFace {
        x: root.inset + (root.wing - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        mood: root.model.mood
    }

    ViewHost {
        x: root.width - root.inset - width
        width: root.wing
        height: root.height
        centred: true
        view: root.model.compactView
    }
}
