import QtQuick
import Tavrin.Kit
import Tavrin.Time

// The hours of the user's day against the hours of other places.
Item {
    id: root

    required property TimeTool tool
    readonly property real nameWidth: 78
    readonly property real step: (width - nameWidth) / 24

    // Every zone's hours begin on a quarter.
    Timeline { id: timeline; interval: 900; aligned: true }

    Column {
        spacing: 4

        Repeater {
            model: WorldClocks.plannerRows(root.tool.clockIDs, timeline.time)

            Item {
                id: place

                required property var modelData

                width: root.width
                height: 18

                Label { width: root.nameWidth; height: parent.height; text: place.modelData.name; size: 10.5 }

                Repeater {
                    model: place.modelData.hours

                    Rectangle {
                        id: cell

                        required property var modelData
                        required property int index

                        x: root.nameWidth + 2 + Math.round(index * root.step)
                        width: root.nameWidth + Math.round((index + 1) * root.step) - x
                        height: place.height
                        radius: 3
                        color: modelData.isWorking ? Ink.alpha(Ink.green, 0.35) : Ink.white(0.05)
                        border.width: modelData.isNow ? 1 : 0
                        border.color: Ink.white(0.8)

                        Label {
                            anchors.centerIn: parent
                            text: cell.modelData.hour
                            size: 9
                            weight: cell.modelData.isNow ? Font.Bold : Font.Normal
                        }
                    }
                }
            }
        }

        Hint {
            width: root.width
            topPadding: 2
            text: "Each column is one of your hours. Green is 9:00–18:00 in that place, so look for columns that "
                  + "are green all the way down. Add places in Clocks."
        }
    }
}
