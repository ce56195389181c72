import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// A title over a hint, with the controls that it is given at its right.
Card {
    id: root

    property alias title: heading.text
    property alias titleSize: heading.size
    property alias hint: caption.text
    property alias lineSpacing: lines.spacing
    property alias controls: trailing.data

    RowLayout {
        spacing: 8

        ColumnLayout {
            id: lines
            spacing: 2

            Label { id: heading; size: 12.5; weight: Font.DemiBold }
            Hint { id: caption }
        }

        Row { id: trailing; spacing: 8 }
    }
}
