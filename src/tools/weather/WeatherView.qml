import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Weather

// The weather page: the city search, a word while there is no forecast, or the three cards.
Item {
    id: root

    required property WeatherTool tool

    Component.onCompleted: tool.refreshIfStale()

    WeatherPage { id: weather; tool: root.tool }

    Loader {
        anchors.fill: parent
        sourceComponent: weather.face === WeatherPage.Search ? search
                       : weather.face === WeatherPage.Waiting ? waiting : cards
    }

    Component {
        id: search

        CitySearch { page: weather }
    }

    Component {
        id: waiting

        ColumnLayout {
            spacing: 8

            Spacer {}

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: weather.problem || "Getting the forecast…"
                color: Ink.secondary
            }

            PillButton {
                Layout.alignment: Qt.AlignHCenter
                visible: weather.problem !== ""
                title: "Try again"
                symbol: "arrow.clockwise"
                onClicked: root.tool.refresh()
            }

            Spacer {}
        }
    }

    Component {
        id: cards

        GridLayout {
            columns: 2
            columnSpacing: 8
            rowSpacing: 8

            NowCard { Layout.rowSpan: 2; Layout.preferredWidth: 196; Layout.fillHeight: true; page: weather }
            HoursCard { Layout.fillWidth: true; Layout.preferredHeight: 140; page: weather }
            DaysCard { Layout.fillWidth: true; Layout.fillHeight: true; page: weather }
        }
    }
}
