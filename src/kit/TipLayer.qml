import QtQuick
import Tavrin.Kit

// Fills a window and draws its one tooltip, once the pointer has rested.
Item {
    id: root

    Connections {
        target: Overlays
        function onTipChanged() {
            plate.active = false
            rest.stop()
            rest.running = Overlays.tip !== ""
        }
    }

    Timer {
        id: rest
        interval: 700
        onTriggered: plate.active = true
    }

    Loader {
        id: plate

        readonly property rect target: Overlays.tipAnchor
        readonly property rect area: active ? Qt.rect(x, y, width, height) : Qt.rect(0, 0, 0, 0)

        active: false
        x: Math.round(Math.max(4, Math.min(target.x + (target.width - width) / 2, root.width - width - 4)))
        y: Math.round(Math.min(target.bottom + 6, root.height - height - 4))
        onAreaChanged: Overlays.cover(plate, area)

        sourceComponent: PopupPlate {
            width: label.width + 16
            height: label.height + 8
            radius: 6

            Label {
                id: label
                x: 8
                y: 4
                width: Math.min(Math.ceil(implicitWidth), 320)
                text: Overlays.tip
                size: 11
                lines: 6
                Accessible.role: Accessible.ToolTip
            }
        }
    }
}
