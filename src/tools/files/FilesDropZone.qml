import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// Asks for a file while there is none.
DashedPlate {
    id: root

    property bool isTargeted

    signal choosing

    radius: 16
    dash: 6
    gap: 5
    color: Ink.white(isTargeted ? 0.7 : 0.25)

    ColumnLayout {
        anchors.centerIn: parent
        width: root.width - 32
        spacing: 8

        Symbol { Layout.alignment: Qt.AlignHCenter; name: "arrow.down.to.line"; size: 24; weight: Font.DemiBold }
        Label { Layout.alignment: Qt.AlignHCenter; text: "Drop a photo, video or PDF"; size: 13; weight: Font.Bold }

        Hint {
            text: "It all happens on your computer. Nothing is uploaded."
            size: 10.5
            horizontalAlignment: Text.AlignHCenter
        }

        PillButton {
            Layout.alignment: Qt.AlignHCenter
            title: "Choose files…"
            symbol: "folder"
            onClicked: root.choosing()
        }
    }
}
