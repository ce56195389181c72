import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// One figure of the system page.
Tile {
    id: root

    required property var readout

    Label { Layout.fillWidth: true; text: root.readout.label; size: 10.5; color: Ink.secondary }
    Label { Layout.fillWidth: true; text: root.readout.value; size: 15; weight: Font.DemiBold; minimumScale: 0.7 }
    Label { visible: text !== ""; text: root.readout.detail; size: 10.5; color: Ink.secondary }
    ReadoutBar { readout: root.readout; minimumFill: 3 }
    Spacer {}
}
