import QtQuick
import QtQuick.Layouts
import Tavrin.DesignKit
import Tavrin.Kit

// Explains the screen ruler and starts it.
Item {
    id: root

    required property DesignKitTool tool

    RowLayout {
        width: parent.width
        spacing: 16

        Rectangle {
            implicitWidth: 70
            implicitHeight: 70
            radius: 35
            color: Ink.fill

            Symbol { anchors.centerIn: parent; name: "ruler"; size: 34; weight: Font.DemiBold; color: Ink.white(0.7) }
        }

        ColumnLayout {
            spacing: 6

            Label { text: "Screen ruler"; size: 15; weight: Font.DemiBold }

            Hint {
                text: "Drag across anything on your screen to measure it in points and pixels. Click or press Esc to finish."
            }

            PillButton {
                Layout.topMargin: 4
                title: "Start measuring"
                symbol: "ruler"
                prominent: true
                onClicked: root.tool.startMeasuring()
            }
        }
    }
}
