import QtQuick
import Tavrin.Kit

// Scrolls its content, whose height (or width, when `horizontal`) the caller gives.
Flickable {
    id: root

    property bool horizontal: false
    property bool showsIndicator: !horizontal

    // Scrolls as little as it takes to show this part of the content.
    function reveal(top, bottom) {
        wheel.scrollBy(top < contentY ? top - contentY : Math.max(0, bottom - contentY - height))
    }

    function centre(y) {
        wheel.scrollBy(y - height / 2 - contentY)
    }

    clip: true
    interactive: false
    boundsBehavior: Flickable.StopAtBounds

    Wheel { id: wheel; view: root; horizontal: root.horizontal }
    Wheel { view: root; horizontal: true; orientation: Qt.Horizontal; enabled: root.horizontal }
    ScrollIndicator { view: root; visible: root.showsIndicator }
}
