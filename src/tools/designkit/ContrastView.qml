import QtQuick
import Tavrin.DesignKit
import Tavrin.Kit

// A text colour on a background colour, and the levels of contrast that the pair meets.
Column {
    id: root

    required property DesignKitTool tool

    spacing: 8

    Row {
        spacing: 12

        ColourMenu {
            name: "Text"
            current: root.tool.textHex
            history: root.tool.history
            onApplied: hex => root.tool.textHex = hex
            onPickRequested: root.tool.pickColor(true)
        }

        ColourMenu {
            name: "Background"
            current: root.tool.backgroundHex
            history: root.tool.history
            onApplied: hex => root.tool.backgroundHex = hex
            onPickRequested: root.tool.pickColor(false)
        }
    }

    Rectangle {
        width: root.width
        height: 44
        radius: 10
        color: root.tool.colour(root.tool.backgroundHex)

        Label {
            anchors.centerIn: parent
            text: "Aa  The quick brown fox"
            size: 18
            weight: Font.DemiBold
            color: root.tool.colour(root.tool.textHex, "black")
        }
    }

    Row {
        spacing: 12

        Label { text: root.tool.ratioText; size: 18; weight: Font.Bold }

        Repeater {
            model: root.tool.verdicts

            SymbolLabel {
                required property var modelData

                // On the ratio's baseline.
                y: 6
                symbol: modelData.passes ? "checkmark.circle.fill" : "xmark.circle.fill"
                text: modelData.title
                size: 11
                weight: Font.DemiBold
                color: modelData.passes ? Ink.rgb(0.39, 0.82, 1) : Ink.orange

                Accessible.role: Accessible.StaticText
                Accessible.name: text + (modelData.passes ? ": passes" : ": fails")
            }
        }
    }
}
