import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// The rows of a menu.
ColumnLayout {
    id: root

    property alias items: rows.model
    property bool hasChecks

    signal chosen(int index)

    spacing: 0

    Repeater {
        id: rows

        PlainButton {
            id: row

            required property var modelData
            required property int index
            readonly property var item: typeof modelData === "string" ? ({ title: modelData }) : modelData

            Layout.fillWidth: true
            Layout.minimumWidth: 90
            implicitHeight: item.separator ? 9 : 22
            leftPadding: root.hasChecks ? 22 : 9
            rightPadding: 14
            radius: 5
            enabled: !item.separator && !item.header
            fill: enabled && hovered ? Ink.blue : "transparent"
            label: item.title ?? ""
            onClicked: root.chosen(index)

            Accessible.role: item.separator ? Accessible.Separator : Accessible.MenuItem

            contentItem: Label {
                leftPadding: row.item.swatch ? 18 : 0
                text: row.label
                size: row.item.header ? 10.5 : 12
                weight: row.item.header ? Font.DemiBold : Font.Normal
                color: row.item.header ? Ink.secondary : Ink.primary
            }

            Symbol {
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                name: row.item.checked ? "checkmark" : ""
                size: 10
                weight: Font.Bold
            }

            Rectangle {
                x: row.leftPadding
                anchors.verticalCenter: parent.verticalCenter
                visible: Boolean(row.item.separator || row.item.swatch)
                width: row.item.separator ? row.width - x - 9 : 12
                height: row.item.separator ? 1 : 12
                radius: row.item.separator ? 0 : 3
                color: row.item.swatch ?? Ink.white(0.14)
            }
        }
    }
}
