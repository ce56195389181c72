import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Units

// The kinds, the conversion, and the ready-made conversions beside it.
RowLayout {
    id: root

    required property UnitsPage tool

    spacing: 8

    Column {
        Layout.alignment: Qt.AlignTop
        spacing: 3

        Repeater {
            model: root.tool.kinds

            RowButton {
                required property string modelData
                required property int index
                readonly property bool isSelected: index === root.tool.kind

                width: 92
                height: 30
                horizontalPadding: 10
                radius: 9
                label: modelData
                size: 11.5
                color: isSelected ? "black" : Ink.white(0.75)
                fill: isSelected ? "white" : "transparent"
                onClicked: root.tool.choose(index)
            }
        }
    }

    ConversionCard { Layout.fillWidth: true; Layout.fillHeight: true; tool: root.tool }
    SideColumn { Layout.fillWidth: false; Layout.preferredWidth: 150; tool: root.tool }
}
