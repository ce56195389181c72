import QtQuick
import Tavrin.Kit
import Tavrin.Timers

// On the closed island while a glass of water is due.
SymbolLabel {
    symbol: "drop.fill"
    symbolSize: 10
    text: "Drink"
    size: 11
    weight: Font.Bold
    design: Type.rounded
    color: HubStyle.water
    spacing: 4

    Tip { text: "Time for a glass of water" }
}
