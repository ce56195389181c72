import QtQuick
import Tavrin.Island
import Tavrin.Kit

// Home and the starred tools, and the way to all the others.
Item {
    id: root

    required property NavigationModel navigation
    readonly property int selected: navigation.selectedTab
    // More than nine tabs share the row; fewer keep their own width. Counted from the model, so that each tab is
    // made at its width rather than resized, with its text laid out again, once the row holds them all.
    readonly property int count: navigation.tabs.length
    readonly property real pitch: count > 9 ? (width - more.width) / count : 48

    height: 44
    onSelectedChanged: highlight.moveTo(selected)

    Accessible.role: Accessible.PageTabList

    Rectangle {
        id: highlight

        property real position
        property bool isShown: false

        // It slides from tab to tab, but simply appears where there was none.
        function moveTo(tab) {
            slide.enabled = isShown
            isShown = tab >= 0
            if (isShown)
                position = tab
        }

        x: Math.round(position * root.pitch)
        width: Math.round(root.pitch) - 4
        height: root.height
        radius: 10
        color: Ink.white(0.16)
        visible: isShown
        Component.onCompleted: moveTo(root.selected)

        Behavior on position {
            id: slide
            enabled: false
            Spring { response: 0.3; damping: 0.8 }
        }
    }

    Repeater {
        id: tabs
        model: KeyedModel { rows: root.navigation.tabs }

        TabButton {
            required property var row
            required property int index

            x: Math.round(index * root.pitch)
            width: highlight.width
            tool: row
            isSelected: index === root.selected
            onClicked: root.navigation.select(row.id)
        }
    }

    MoreTabsButton {
        id: more
        anchors.right: parent.right
        count: root.navigation.moreCount
        isActive: root.navigation.showingAllTools
        onClicked: root.navigation.toggleAllTools()
    }
}
