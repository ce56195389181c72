import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.System

// The processor's load: as a graph, or by the applications that cause it.
Tile {
    id: root

    required property var figures
    property bool showApps: false

    signal quit(int id)

    RowLayout {
        spacing: 8

        CardTitle { text: "PROCESSOR" }

        SubTabs {
            items: ["Graph", "Busiest apps"]
            selection: root.showApps ? 1 : 0
            onSelected: index => root.showApps = index === 1
        }

        Spacer {}
        Label { text: root.figures.load; size: 15; weight: Font.Bold; design: Type.rounded }
    }

    Sparkline { Layout.fillWidth: true; Layout.fillHeight: true; visible: !root.showApps; values: root.figures.history }
    GraphFooter { visible: !root.showApps; leading: root.figures.memory; trailing: root.figures.thermal }

    Hint {
        Layout.fillHeight: true
        visible: root.showApps && apps.count === 0
        text: "Nothing is working hard right now."
    }

    Repeater {
        id: apps
        model: KeyedModel { rows: root.showApps ? root.figures.apps : [] }

        RowLayout {
            id: app

            required property var row

            spacing: 8

            Picture { visible: !isEmpty; implicitWidth: 14; implicitHeight: 14; source: app.row.icon }
            Label { Layout.fillWidth: true; text: app.row.name; size: 11 }
            Label { text: app.row.share; size: 11; color: Ink.white(0.72) }

            TextButton {
                implicitHeight: 16
                title: "Quit"
                label: "Quit " + app.row.name
                size: 9.5
                weight: Font.DemiBold
                horizontalPadding: 7
                fill: Ink.white(0.12)
                onClicked: root.quit(app.row.id)
            }
        }
    }

    Spacer { visible: apps.count > 0 }
}
