import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// A page with titled sections: the sub-tabs above the `content` that the caller chooses for `selection`.
ColumnLayout {
    property alias sections: tabs.items
    property alias selection: tabs.selection
    property alias content: page.content

    signal selected(int index)

    spacing: 10

    SubTabs {
        id: tabs
        onSelected: index => parent.selected(index)
    }

    CrossFade {
        id: page
        Layout.fillWidth: true
        Layout.fillHeight: true
        response: 0.25
        damping: 0.85
    }
}
