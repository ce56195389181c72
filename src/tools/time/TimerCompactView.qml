import QtQuick
import Tavrin.Kit
import Tavrin.Time

// A running timer on the closed island.
Label {
    // In reference seconds.
    required property real end

    text: TimeTexts.clock(end, timeline.time)
    weight: Font.DemiBold
    design: Type.rounded
    color: Ink.yellow

    Timeline { id: timeline; interval: 1 }
}
