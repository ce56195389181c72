import QtQuick
import Tavrin.Kit

// Leads back to `target`, sliding in while there is one.
PlainButton {
    id: root

    property string target
    property real presence: target ? 1 : 0

    x: Math.round((presence - 1) * width)
    implicitWidth: Math.max(44, title.implicitWidth + 20)
    implicitHeight: 32
    visible: presence > 0.01
    enabled: target !== ""
    opacity: presence
    label: "Back to " + title.text
    help: label
    // The title stays while the button leaves.
    onTargetChanged: if (target) title.text = target

    Behavior on presence { Spring {} }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: 24
        radius: 12
        color: Ink.white(root.hovered ? 0.2 : 0.12)

        SymbolLabel {
            id: title
            anchors.fill: parent
            symbol: "chevron.left"
            symbolSize: 10
            symbolWeight: Font.Bold
            spacing: 4
            size: 11
            weight: Font.DemiBold
            color: Ink.white(root.hovered ? 1 : 0.85)
        }
    }
}
