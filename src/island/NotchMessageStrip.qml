import QtQuick
import Tavrin.Kit

// A message running across the closed island.
Item {
    property alias text: dots.text
    property alias movement: dots.movement
    property alias speed: dots.speed
    property alias colour: dots.colour

    DotMatrixView {
        id: dots
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        pitch: 2.5
    }
}
