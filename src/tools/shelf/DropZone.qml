import QtQuick
import Tavrin.Kit

// The dashed box that ends the shelf's row.
DashedPlate {
    id: root

    property bool isTargeted
    property bool isEmpty

    width: isEmpty ? 200 : 76
    height: 56
    color: Ink.white(isTargeted ? 0.9 : 0.35)
    fill: Ink.white(isTargeted ? 0.1 : 0)

    Label {
        anchors.centerIn: parent
        text: root.isEmpty ? "Drop files here" : "Drop more"
        size: 10.5
        color: Ink.white(0.6)
    }
}
