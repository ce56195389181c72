import QtQuick
import Tavrin.Kit

// The dashed target on a page that takes files. The page handles the drop.
DashedPlate {
    id: root

    property string title
    property string symbol
    property bool isTargeted

    implicitHeight: Math.max(120, column.implicitHeight + 20)
    radius: 14
    color: Ink.white(isTargeted ? 0.9 : 0.3)
    fill: Ink.white(isTargeted ? 0.1 : 0.03)

    Column {
        id: column
        anchors.centerIn: parent
        width: root.width - 20
        spacing: 8

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.symbol
            size: 26
            weight: Font.DemiBold
            color: Ink.white(0.7)
        }

        Hint { width: parent.width; text: root.title; lines: 2; horizontalAlignment: Text.AlignHCenter }
    }
}
