import QtQuick
import Tavrin.Kit

// Chooses one of the two colours of the contrast check: white, black, an earlier one, or one from the screen.
MenuButton {
    property string name
    property string current
    property var history: []

    signal applied(string hex)
    signal pickRequested

    title: name + ": " + current
    weight: Font.DemiBold
    horizontalPadding: 10
    verticalPadding: 4
    fill: Ink.white(0.1)
    items: ["White", "Black", ...history, { separator: true }, "Pick from screen…"]
    onChosen: index => index === items.length - 1 ? pickRequested()
                                                  : applied(["#FFFFFF", "#000000", ...history][index])
}
