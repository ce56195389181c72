import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// A large value with the menu of its unit after it, on one baseline.
Item {
    id: root

    property var side
    property alias size: value.size
    property alias weight: value.weight
    property bool isSelectable

    signal chosen(int index)

    Layout.fillWidth: true
    implicitHeight: Math.round(1.2 * size)

    Label {
        id: value
        width: root.width - unit.width - 8
        height: root.height
        text: root.side.value
        design: Type.rounded
        minimumScale: 0.6
    }

    // A field cannot shrink its text to fit, so it lies unseen over the label and only shows the selection.
    PlainField {
        width: Math.ceil(value.contentWidth) + 2
        anchors.baseline: value.baseline
        visible: root.isSelectable && !value.truncated
        text: value.text
        size: value.fontInfo.pixelSize
        weight: value.weight
        design: value.design
        color: "transparent"
        readOnly: true
        autoScroll: false
        Accessible.ignored: true
    }

    TextButton {
        id: unit
        x: Math.ceil(value.contentWidth) + 8
        y: Math.round(value.baselineOffset - height / 2 - 4)
        height: 24
        horizontalPadding: 9
        radius: 12
        border.width: 1
        border.color: Ink.white(0.18)
        title: root.side.unit + " ▾"
        weight: Font.DemiBold
        onClicked: menu.open()

        Accessible.role: Accessible.ButtonMenu

        Menu { id: menu; items: root.side.items; onChosen: index => root.chosen(index) }
    }
}
