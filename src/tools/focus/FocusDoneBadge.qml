import QtQuick
import Tavrin.Kit

// On the closed island just after a phase has ended.
SymbolLabel {
    symbol: "checkmark"
    text: "Done"
    size: 11
    weight: Font.Bold
    design: Type.rounded
    color: Ink.green
}
