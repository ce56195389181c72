import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Weather

// The temperature and the chance of rain over the coming hours.
WeatherCard {
    id: root

    readonly property var card: page.hoursCard

    RowLayout {
        WeatherTitle { Layout.fillWidth: true; text: "NEXT 12 HOURS" }
        Label { text: root.card.outlook; size: 10; color: Ink.secondary }
    }

    HoursChart {
        id: chart
        Layout.fillWidth: true
        Layout.fillHeight: true
        hours: root.card.hours

        Repeater {
            model: KeyedModel { rows: chart.captions }

            Label {
                required property var row

                x: Math.round(row.x - width / 2)
                y: Math.round(row.y - height / 2)
                text: row.text
                size: 10
                weight: Font.DemiBold
            }
        }
    }

    RowLayout {
        spacing: 8

        Repeater {
            model: KeyedModel { rows: root.card.labels }

            Label {
                required property string row

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                horizontalAlignment: Text.AlignHCenter
                text: row
                size: 9.5
                color: Ink.secondary
            }
        }
    }
}
