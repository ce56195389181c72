import QtQuick
import QtQuick.Layouts
import Tavrin.AIUsage
import Tavrin.Kit

// The AI usage page: when the figures were read, and a row for each provider.
ColumnLayout {
    id: root

    required property AIUsageTool tool

    spacing: 6
    Component.onCompleted: tool.refresh(false)

    RowLayout {
        Layout.maximumHeight: 22
        spacing: 8

        Label { Layout.fillWidth: true; text: root.tool.updatedText; size: 10.5; color: Ink.secondary }
        NotchPinPill { isOn: root.tool.onNotch; onClicked: root.tool.onNotch = !isOn }

        // The button is a little taller than the row.
        Item {
            implicitWidth: refresh.width
            implicitHeight: 22

            IconButton {
                id: refresh
                anchors.centerIn: parent
                symbol: "arrow.clockwise"
                label: "Refresh"
                onClicked: root.tool.refresh(true)
            }
        }
    }

    Repeater {
        model: KeyedModel { rows: root.tool.rows }

        AIUsageRow { Layout.fillWidth: true; tool: root.tool }
    }

    Spacer {}
}
