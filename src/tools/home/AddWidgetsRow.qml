import QtQuick
import Tavrin.Home
import Tavrin.Kit

// A button for each kind of widget that is not on the page.
Column {
    id: root

    required property HomePage home

    spacing: 6

    Label { text: "Add widgets"; size: 10.5; weight: Font.DemiBold; color: Ink.secondary }

    Flow {
        width: root.width
        leftPadding: 2
        spacing: 6

        Repeater {
            model: KeyedModel { rows: root.home.addable }

            PillButton {
                required property var row

                title: row.title
                symbol: "plus"
                onClicked: root.home.add(row.id)
            }
        }
    }
}
