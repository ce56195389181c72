import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.System

// One statistic, large.
DiscPage {
    id: root

    required property SystemTool engine
    required property string kind
    readonly property var readout: engine.statistics[kind]

    symbol: readout.symbol
    color: readout.color
    spacing: 6

    Monitoring { engine: root.engine }
    Label { text: root.readout.label; color: Ink.secondary }

    Label {
        Layout.fillWidth: true
        text: root.readout.value
        size: 30
        weight: Font.DemiBold
        design: Type.rounded
        minimumScale: 0.6
    }

    Label { visible: text !== ""; text: root.readout.detail; color: Ink.secondary }
    ReadoutBar { readout: root.readout; implicitHeight: 6; minimumFill: 4 }
}
