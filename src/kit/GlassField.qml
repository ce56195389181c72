import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// A one-line text field on a glass plate, with a symbol before the text if it names one.
PlainField {
    id: root

    property string symbol

    Layout.fillWidth: true
    leftPadding: symbol ? 28 : 10
    rightPadding: 10
    verticalPadding: 6
    background: Rectangle {
        radius: 8
        color: Ink.white(0.08)

        Symbol {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: 11
            color: Ink.secondary
        }
    }
}
