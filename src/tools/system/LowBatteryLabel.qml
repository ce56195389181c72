import QtQuick
import Tavrin.Kit

// The charge that is left, in the wing of the closed island.
SymbolLabel {
    symbol: "battery.25"
    size: 11
    weight: Font.Bold
    design: Type.rounded
    color: Ink.red
}
