import QtQuick
import QtQuick.Layouts
import Tavrin.Developer
import Tavrin.Kit

// The listening ports, each with buttons that open it and stop its program.
ColumnLayout {
    id: root

    required property DeveloperTool tool

    spacing: 6
    Component.onCompleted: tool.refreshPorts()

    RowLayout {
        Layout.fillHeight: false
        spacing: 8

        Hint { text: "Programs on this computer waiting for connections (local web servers, databases…)" }
        ActivityIndicator { visible: root.tool.loadingPorts }
        IconButton { symbol: "arrow.clockwise"; label: "Refresh"; onClicked: root.tool.refreshPorts() }
    }

    Hint {
        visible: listeners.rows.length === 0 && !root.tool.loadingPorts
        text: "Nothing is listening right now."
    }

    ScrollList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 4
        showsIndicator: false
        model: KeyedModel { id: listeners; rows: root.tool.listenerRows }
        delegate: PlateRow {
            id: listener

            required property var row
            required property int index

            spacing: 8

            Label {
                Layout.preferredWidth: 70
                text: ":" + listener.row.port
                size: 13
                weight: Font.DemiBold
                design: Type.monospaced
            }

            Label { Layout.maximumWidth: 210; text: listener.row.process }
            Label { Layout.fillWidth: true; text: "PID " + listener.row.pid; size: 10.5; color: Ink.secondary }

            IconButton {
                symbol: "safari"
                label: "Open " + listener.row.address
                onClicked: root.tool.openListenerRow(listener.index)
            }

            TextButton {
                visible: listener.row.isArmed
                verticalPadding: 6
                title: "Click again to stop"
                weight: Font.DemiBold
                color: Ink.orange
                onClicked: root.tool.stopListenerRow(listener.index)
            }

            IconButton {
                visible: !listener.row.isArmed
                symbol: "stop.fill"
                label: "Stop " + listener.row.process
                onClicked: root.tool.stopListenerRow(listener.index)
            }
        }
    }
}
