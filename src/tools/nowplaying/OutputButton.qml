import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// One output device, ticked while it is the default.
PlainButton {
    id: root

    required property var row

    implicitHeight: Math.max(48, Math.ceil(implicitContentHeight) + 2 * padding)
    padding: 10
    radius: 12
    fill: Ink.white(row.isCurrent ? 0.16 : 0.07)
    label: row.isCurrent ? row.name + ", selected" : "Play sound through " + row.name
    contentItem: RowLayout {
        spacing: 8

        Symbol { Layout.preferredWidth: 22; name: root.row.symbol; size: 16; weight: Font.DemiBold }
        Label { Layout.fillWidth: true; text: root.row.name; weight: Font.DemiBold; lines: 2 }
        Symbol { visible: root.row.isCurrent; name: "checkmark.circle.fill"; size: 13; color: Ink.green }
    }
}
