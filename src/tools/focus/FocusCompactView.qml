import QtQuick
import Tavrin.Focus
import Tavrin.Kit

// The running focus or rest phase on the closed island.
Label {
    required property FocusTimerTool tool

    text: tool.remainingText
    weight: Font.DemiBold
    design: Type.rounded
    color: tool.isResting ? Ink.teal : Ink.orange
}
