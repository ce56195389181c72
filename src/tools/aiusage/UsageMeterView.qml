import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// One meter: its name and figure, a thin bar, and a line of detail.
Item {
    id: root

    required property var row

    implicitHeight: column.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: [row.label, row.value, row.detail].filter(text => text).join(", ")

    ColumnLayout {
        id: column
        width: root.width
        spacing: 3

        RowLayout {
            spacing: 12

            Label {
                Layout.fillWidth: true
                text: root.row.label
                size: 10
                color: Ink.white(0.72)
                Accessible.ignored: true
            }

            Label {
                Layout.maximumWidth: root.width / 2
                text: root.row.value
                size: 10.5
                weight: Font.DemiBold
                design: Type.rounded
                Accessible.ignored: true
            }
        }

        Bar {
            Layout.fillWidth: true
            implicitHeight: 5
            value: root.row.fill
            minimumFill: root.row.hasFill ? 3 : 0
            color: root.row.colour
            Accessible.ignored: true
        }

        Label {
            Layout.fillWidth: true
            text: root.row.detail
            size: 9.5
            color: Ink.secondary
            Accessible.ignored: true
        }
    }
}
