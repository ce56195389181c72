import QtQuick

// Scrolls a flickable by wheel and touchpad only, as on a desktop, leaving drags to its content.
WheelHandler {
    required property Flickable view
    property bool horizontal: false

    function scrollBy(distance) {
        if (horizontal)
            view.contentX = bounded(view.contentX + distance, view.originX, view.contentWidth - view.width)
        else
            view.contentY = bounded(view.contentY + distance, view.originY, view.contentHeight - view.height)
    }

    function bounded(offset, origin, range) {
        return Math.round(Math.max(origin, Math.min(offset, origin + range)))
    }

    parent: view
    target: null
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => scrollBy(-(orientation === Qt.Vertical ? event.angleDelta.y : event.angleDelta.x) * 0.4)
}
