import QtQuick
import Tavrin.Kit
import Tavrin.Time
import Tavrin.Timers

// The running stopwatch on the closed island.
Label {
    id: root

    required property TimeTool tool

    text: reading.compactText
    weight: Font.DemiBold
    design: Type.rounded
    color: Ink.cyan

    StopwatchReading { id: reading; tool: root.tool; time: timeline.time }
    Timeline { id: timeline; interval: 1 }
}
