import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// The Stats page: rings, processor and network on the left; battery and devices on the right.
RowLayout {
    id: root

    required property QtObject tool
    readonly property var page: tool.page
    readonly property color blue: Ink.rgb(0.61, 0.77, 1)

    spacing: 8

    Component.onCompleted: tool.startExtras()
    Component.onDestruction: tool.stopExtras()

    ColumnLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 340
        spacing: 8

        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: 84
            spacing: 8

            Repeater {
                model: KeyedModel { rows: root.page.rings }

                StatRing {}
            }
        }

        ProcessorCard { figures: root.page.processor; onQuit: id => root.tool.quit(id) }
        NetworkCard { figures: root.page.network; accent: root.blue }
    }

    ColumnLayout {
        spacing: 8

        BatteryCard { Layout.fillHeight: false; implicitHeight: 156; figures: root.page.battery }
        DevicesCard { figures: root.page.devices; accent: root.blue; onRefresh: root.tool.refreshDevices() }
    }
}
