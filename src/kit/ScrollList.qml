import QtQuick
import Tavrin.Kit

// A list whose rows are built as they come into view.
ListView {
    id: root

    readonly property bool horizontal: orientation === ListView.Horizontal
    property bool showsIndicator: !horizontal

    function scrollBy(distance) {
        wheel.scrollBy(distance)
    }

    clip: true
    interactive: false
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1
    cacheBuffer: 0

    Wheel { id: wheel; view: root; horizontal: root.horizontal }
    Wheel { view: root; horizontal: true; orientation: Qt.Horizontal; enabled: root.horizontal }
    ScrollIndicator { view: root; visible: root.showsIndicator }
}
