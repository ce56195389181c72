import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.ScreenTime

// One day's figures over its half hours.
TitledCard {
    id: root

    required property var figures

    component Stat: ColumnLayout {
        property alias title: caption.text
        property alias value: figure.text

        Layout.alignment: Qt.AlignBottom
        spacing: 2

        FactLabel { id: caption; Layout.alignment: Qt.AlignRight }
        Label { id: figure; Layout.alignment: Qt.AlignRight; size: 13; weight: Font.DemiBold }
    }

    title: figures.title
    note: figures.date
    // The note that stands in for the comparison takes two lines.
    spacing: figures.comparison.isKnown ? 7 : 4

    RowLayout {
        spacing: 14

        ColumnLayout {
            spacing: 1

            Label { text: root.figures.total; size: 28; weight: Font.Bold; design: Type.rounded }

            Hint {
                text: root.figures.comparison.text
                size: 10.5
                weight: root.figures.comparison.isKnown ? Font.DemiBold : Font.Normal
                color: root.figures.comparison.colour
                lines: root.figures.comparison.isKnown ? 1 : 2
                minimumScale: root.figures.comparison.isKnown ? 0.8 : 1
            }
        }

        Stat { title: "LONGEST STRETCH"; value: root.figures.stretch }
        Stat { title: "UNLOCKED"; value: root.figures.unlocks }
    }

    DayTimeline {
        Layout.fillWidth: true
        implicitHeight: 18
        colours: root.figures.timeline

        Accessible.role: Accessible.Chart
        Accessible.name: "When you used your computer across the day"
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 11

        Repeater {
            model: ["12 am", "6 am", "12 pm", "6 pm", "12 am"]

            Label {
                required property string modelData
                required property int index

                x: Math.round((root.contentWidth - width) * index / 4)
                text: modelData
                size: 9.5
                color: Ink.secondary
            }
        }
    }
}
