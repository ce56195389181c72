import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Weather

// Finds a city by name and offers the matches.
ColumnLayout {
    id: root

    required property WeatherPage page

    spacing: 8

    WeatherTitle { text: root.page.hasCity ? "CHANGE CITY" : "WHERE ARE YOU?" }

    RowLayout {
        spacing: 6

        GlassField {
            placeholder: "Type a city, e.g. Kota"
            text: root.page.tool.searchText
            onEdited: text => root.page.tool.searchText = text
            onSubmitted: root.page.tool.search()
        }

        PillButton { title: "Search"; symbol: "magnifyingglass"; prominent: true; onClicked: root.page.tool.search() }

        PillButton {
            visible: root.page.hasCity
            title: "Cancel"
            symbol: "xmark"
            onClicked: root.page.tool.isSearching = false
        }
    }

    Repeater {
        model: KeyedModel { rows: root.page.results }

        PlainButton {
            id: result

            required property var row
            required property int index

            Layout.fillWidth: true
            implicitHeight: 30
            horizontalPadding: 10
            radius: 9
            fill: Ink.fill
            label: row.region ? row.name + ", " + row.region : row.name
            onClicked: root.page.chooseResult(index)

            contentItem: RowLayout {
                spacing: 8

                Symbol { name: "mappin.and.ellipse"; size: 11 }
                Label { Layout.maximumWidth: 320; text: result.row.name; weight: Font.DemiBold }
                Label { Layout.fillWidth: true; text: result.row.region; size: 11; color: Ink.secondary }
            }
        }
    }

    Spacer {}
    WeatherCredit { size: 9.5 }
}
