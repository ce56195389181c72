import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Weather

// The coming days side by side, with the selected one put into words.
WeatherCard {
    id: root

    readonly property var card: page.daysCard

    verticalInset: 8

    RowLayout {
        spacing: 8

        WeatherTitle { text: "NEXT 7 DAYS" }

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: root.card.description
            size: 10
            color: Ink.secondary
        }
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: 4

        Repeater {
            model: KeyedModel { rows: root.card.days }

            DayColumn {
                required property int index

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: root.page.tool.selectedDay = index
            }
        }
    }

    WeatherCredit { size: 8.5 }
    Spacer {}
}
