import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// The battery's charge and four facts about the machine.
Tile {
    id: root

    required property var figures

    verticalPadding: 10

    CardTitle { text: "BATTERY" }
    Label { visible: !root.figures.isPresent; text: "No battery"; size: 18; weight: Font.Bold }

    Row {
        visible: root.figures.isPresent
        spacing: 2

        Label { id: percent; text: root.figures.percent; size: 28; weight: Font.Bold; design: Type.rounded }
        Label { y: percent.baselineOffset - baselineOffset; text: "%"; size: 13; color: Ink.white(0.7) }
    }

    Label { Layout.fillWidth: true; text: root.figures.note; size: 10.5; color: Ink.white(0.72) }
    Spacer {}

    GridLayout {
        columns: 2
        rowSpacing: 6
        columnSpacing: 8

        Repeater {
            model: KeyedModel { rows: root.figures.facts }

            Column {
                id: fact

                required property var row

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 1

                FactLabel { text: fact.row.id }
                Label { width: fact.width; text: fact.row.value; weight: Font.DemiBold }
            }
        }
    }
}
