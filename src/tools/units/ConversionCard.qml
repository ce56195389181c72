import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Units

// The input line, the two values with their units, and where the result comes from.
Rectangle {
    id: root

    required property UnitsPage tool

    radius: 16
    color: Ink.fill

    Timeline {
        interval: 60
        aligned: true
        running: root.tool.showsClocks
        onTicked: Qt.callLater(root.tool.refresh)
    }

    ColumnLayout {
        x: 14
        y: 12
        width: root.width - 2 * x
        height: root.height - 2 * y
        spacing: 10

        PlainField {
            Layout.fillWidth: true
            implicitHeight: 30
            leftPadding: 28
            rightPadding: 10
            placeholder: "Try: 5 ft in cm"
            text: root.tool.input
            onEdited: text => root.tool.setInput(text)
            onSubmitted: root.tool.parse()
            background: Rectangle {
                radius: 10
                color: Ink.white(0.06)

                Symbol { x: 10; anchors.verticalCenter: parent.verticalCenter; name: "arrow.right"; size: 10; color: Ink.secondary }
            }
        }

        ColumnLayout {
            spacing: 2

            ValueRow { side: root.tool.from; size: 28; weight: Font.Light; onChosen: index => root.tool.pickFrom(index) }

            RowLayout {
                spacing: 8

                Label { text: "is"; size: 11; color: Ink.secondary }
                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Ink.white(0.1) }
                IconButton { symbol: "arrow.up.arrow.down"; label: "Swap"; onClicked: root.tool.swap() }
            }

            ValueRow {
                side: root.tool.to
                size: 32
                weight: Font.Bold
                isSelectable: !root.tool.showsClocks
                onChosen: index => root.tool.pickTo(index)
            }
        }

        Spacer {}
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Ink.white(0.08) }

        RowLayout {
            spacing: 20

            Hint { text: root.tool.note; size: 10.5; lines: 2 }

            PillButton {
                visible: root.tool.canCopy
                title: "Copy"
                symbol: "doc.on.doc"
                prominent: true
                onClicked: root.tool.copy()
            }
        }
    }
}
