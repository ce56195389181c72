import QtQuick
import QtQuick.Templates as T
import Tavrin.Kit

// The base of every button: a rounded plate, which is also its hit shape, under a `contentItem`.
T.AbstractButton {
    id: root

    // What accessibility calls it.
    property string label
    // Its tooltip.
    property string help
    property color fill: "transparent"
    property real radius: 0
    property alias border: plate.border

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: Math.ceil(implicitContentHeight) + topPadding + bottomPadding
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    containmentMask: HitShape { item: root; radius: root.radius }
    background: Rectangle { id: plate; color: root.fill; radius: root.radius }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: help
    Accessible.onPressAction: clicked()

    onPressed: {
        Overlays.hideTip(root)
        // A button takes no focus, so a word that is still being composed would be missing from what it acts on.
        Qt.inputMethod.commit()
    }

    Tip { parent: root; text: root.help }
}
