import QtQuick
import Tavrin.Kit
import Tavrin.Timers

// The elapsed time as a line, with a mark at every lap.
Item {
    id: root

    required property StopwatchReading reading
    readonly property var shares: reading.lapShares

    implicitHeight: 16

    Rectangle { y: 7; width: root.width; height: 2; radius: 1; color: Ink.white(0.15) }
    Rectangle { id: line; y: 7; width: root.reading.elapsed > 0 ? 0.92 * root.width : 0; height: 2; radius: 1 }

    Repeater {
        model: root.reading.lapCount

        Rectangle {
            required property int index

            x: (root.shares[index] ?? 0) * line.width - 1
            y: 2
            width: 2
            height: 12
            radius: 1
        }
    }
}
