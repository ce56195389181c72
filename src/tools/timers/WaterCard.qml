import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Timers

// Today's water: a click on the glass adds one, its menu (or an action, for assistive tools) takes one away.
TitledCard {
    id: root

    required property WaterTracker water

    title: "WATER"
    horizontalPadding: 10
    accessory: GlassSwitch {
        label: "Remind me to drink water"
        isOn: root.water.remindersOn
        onSwitched: isOn => root.water.remindersOn = isOn
    }

    PlainButton {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 44
        implicitHeight: 58
        label: "Log a glass of water. " + root.water.countText + " today"
        onClicked: root.water.logGlass()

        readonly property var accessibleActions: ["Remove one glass"]
        signal accessibleAction(string name)
        onAccessibleAction: root.water.removeGlass()

        WaterGlass {
            anchors.centerIn: parent
            level: root.water.level

            Behavior on level { Spring { response: 0.4; damping: 0.7 } }
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: mouse => {
                menu.active = true
                menu.item.openAt(Qt.point(mouse.x, mouse.y))
            }
        }

        Loader {
            id: menu
            anchors.fill: parent
            active: false
            sourceComponent: Menu {
                items: ["Remove one glass"]
                onChosen: root.water.removeGlass()
            }
        }
    }

    Label { Layout.alignment: Qt.AlignHCenter; text: root.water.countText; size: 11; weight: Font.Bold }

    Label {
        Layout.fillWidth: true
        text: root.water.remindersOn ? "Nudge every 30 min" : "Tap the glass"
        size: 9.5
        minimumScale: 0.8
        color: Ink.secondary
        horizontalAlignment: Text.AlignHCenter
    }

    Spacer {}
}
