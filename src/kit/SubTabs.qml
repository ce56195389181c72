import QtQuick
import Tavrin.Kit

// A segmented row of section titles. It shows `selection` and asks for another through `selected`.
Rectangle {
    id: root

    property var items: []
    property int selection: 0

    signal selected(int index)

    implicitWidth: row.implicitWidth + 4
    implicitHeight: row.implicitHeight + 4
    radius: height / 2
    color: Ink.white(0.06)

    Row {
        id: row
        x: 2
        y: 2
        spacing: 2

        Repeater {
            model: root.items

            TextButton {
                required property string modelData
                required property int index
                property real emphasis: index === root.selection ? 1 : 0

                title: modelData
                weight: Font.DemiBold
                horizontalPadding: 10
                verticalPadding: 4
                radius: height / 2
                color: Ink.white(0.6 + 0.4 * emphasis)
                fill: Ink.white(0.16 * emphasis)
                onClicked: root.selected(index)

                Behavior on emphasis { Spring { response: 0.25; damping: 0.85 } }
            }
        }
    }
}
