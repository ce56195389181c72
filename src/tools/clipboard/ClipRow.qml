import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// One copied text: its first line, and how long ago it was copied.
PlainButton {
    id: root

    property bool justCopied
    property string age

    horizontalPadding: 10
    verticalPadding: 7
    radius: 9
    fill: Ink.white(hovered ? 0.12 : 0.06)
    contentItem: RowLayout {
        spacing: 28

        Label { Layout.fillWidth: true; text: root.label; size: 12.5 }

        SymbolLabel {
            symbol: root.justCopied ? "checkmark" : ""
            text: root.justCopied ? "Copied" : root.age
            size: 10.5
            weight: root.justCopied ? Font.DemiBold : Font.Normal
            color: root.justCopied ? Ink.green : Ink.secondary
        }
    }
}
