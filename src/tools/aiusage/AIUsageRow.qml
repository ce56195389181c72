import QtQuick
import QtQuick.Layouts
import Tavrin.AIUsage
import Tavrin.Kit

// One provider: its meters, or why there are none and the way to sign in.
Rectangle {
    id: root

    required property AIUsageTool tool
    required property var row

    implicitHeight: 46
    radius: 12
    color: Ink.fill

    Rectangle {
        id: badge
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: 8
        color: root.row.colour

        Label {
            anchors.centerIn: parent
            text: root.row.badge
            size: 11
            weight: Font.Bold
            design: Type.rounded
            color: "black"
            Accessible.ignored: true
        }
    }

    Column {
        id: title
        anchors.left: badge.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 118
        spacing: 1

        Label { text: root.row.name; weight: Font.DemiBold }
        Label { width: title.width; text: root.row.source; size: 9.5; color: Ink.secondary }
    }

    RowLayout {
        anchors.left: title.right
        anchors.right: parent.right
        anchors.margins: 10
        height: root.height
        spacing: root.row.canSignIn ? 8 : 14

        Label {
            Layout.fillWidth: true
            visible: root.row.meters.length === 0
            text: root.row.message
            size: 10.5
            color: Ink.secondary
            lines: 2
        }

        Repeater {
            model: KeyedModel { rows: root.row.meters }

            UsageMeterView { Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }

        PillButton {
            visible: root.row.canSignIn
            title: root.row.isSignedOut ? "Sign in" : "Sign in again"
            symbol: "person.crop.circle"
            prominent: root.row.isSignedOut
            onClicked: root.tool.signIn(root.row.id)
        }

        IconButton {
            visible: root.row.canSignOut
            symbol: "rectangle.portrait.and.arrow.right"
            label: "Sign out of " + root.row.name
            onClicked: root.tool.signOut(root.row.id)
        }
    }
}
