import QtQuick
import Tavrin.Kit

// One row of the list of notes: a note, or the heading of a section.
PlainButton {
    id: root

    required property var row
    readonly property bool isHeading: row.heading !== undefined

    width: ListView.view.width
    height: isHeading ? 16 : 41
    radius: 9
    enabled: !isHeading
    fill: Ink.white(row.isSelected ? 0.14 : 0)
    label: row.title ?? ""

    Accessible.ignored: isHeading

    Label {
        x: 6
        y: 4
        visible: root.isHeading
        text: root.row.heading ?? ""
        size: 9.5
        weight: Font.Bold
        font.letterSpacing: 0.6
        color: Ink.white(0.62)
    }

    Label {
        id: title
        x: 8
        y: 6
        width: Math.min(Math.ceil(implicitWidth), root.width - 16 - (pin.visible ? pin.width + 4 : 0))
        text: root.label
        weight: Font.DemiBold
    }

    Symbol {
        id: pin
        x: title.x + title.width + 4
        anchors.verticalCenter: title.verticalCenter
        visible: root.row.isPinned ?? false
        name: "pin.fill"
        size: 8
        color: Ink.amber
    }

    Label {
        x: 8
        y: title.y + title.height + 2
        width: root.width - 16
        text: root.row.meta ?? ""
        size: 10.5
        color: Ink.secondary
    }
}
