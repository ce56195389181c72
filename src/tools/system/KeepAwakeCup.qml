import QtQuick
import Tavrin.Kit

// Shows in the wing of the closed island that keep awake is on.
Symbol {
    name: "cup.and.saucer.fill"
    size: 11
    weight: Font.DemiBold
    color: Ink.orange

    Accessible.role: Accessible.Graphic
    Accessible.name: tip.text

    Tip { id: tip; text: "Keep awake is on" }
}
