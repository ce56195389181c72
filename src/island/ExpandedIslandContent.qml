import QtQuick
import Tavrin.Island
import Tavrin.Kit

// The open island: the header beside the notch, the tab row and the page.
Item {
    id: root

    required property IslandViewModel model
    readonly property NavigationModel navigation: model.navigation

    Item {
        id: header
        x: 22
        width: root.width - 2 * x
        height: root.model.notch.height

        BackButton {
            anchors.verticalCenter: parent.verticalCenter
            target: root.navigation.backLabel
            onClicked: root.navigation.goBack()
        }

        Row {
            anchors.right: parent.right
            height: parent.height
            spacing: 3

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: root.navigation.title
                size: 11
                weight: Font.DemiBold
                color: Ink.white(0.75)
                Accessible.role: Accessible.Heading
            }

            BuddyFace {
                anchors.verticalCenter: parent.verticalCenter
                mood: root.model.mood
            }

            AllToolsButton {
                anchors.verticalCenter: parent.verticalCenter
                isActive: root.navigation.showingAllTools
                onClicked: root.navigation.toggleAllTools()
            }
        }
    }

    TabRow {
        id: tabs
        x: header.x
        y: header.height + 8
        width: header.width
        navigation: root.navigation
    }

    ViewHost {
        x: header.x
        y: tabs.y + tabs.height + 8 + 14
        width: header.width
        height: root.height - y - 16
        view: root.navigation.page
    }
}
