import QtQuick
import QtQuick.Templates as T
import Tavrin.Kit

// A menu that opens under the item that holds it, or at a point of that item. Each of its `items` is a title, or
// a map of `title` with any of `checked`, `swatch` (a colour), `header` and `separator`.
T.Popup {
    id: root

    property var items: []
    readonly property bool hasChecks: items.some(item => item.checked !== undefined)
    readonly property rect area: visible ? Qt.rect(contentItem.parent.x, contentItem.parent.y, width, height)
                                         : Qt.rect(0, 0, 0, 0)

    signal chosen(int index)

    function openAt(point) {
        x = point.x
        y = point.y
        open()
    }

    y: parent ? parent.height + 4 : 0
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: Math.min(column.implicitHeight + 2 * padding, 420)
    padding: 5
    margins: 6
    modal: true
    dim: false
    closePolicy: T.Popup.CloseOnPressOutside
    onVisibleChanged: Overlays.setMenuOpen(root, visible)
    onAreaChanged: Overlays.cover(root, area)

    background: PopupPlate {}
    contentItem: ScrollView {
        contentHeight: column.implicitHeight
        Accessible.role: Accessible.PopupMenu

        MenuColumn {
            id: column
            items: root.visible ? root.items : []
            hasChecks: root.hasChecks
            onChosen: index => {
                root.chosen(index)
                root.close()
            }
        }
    }
}
