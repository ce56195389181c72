import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Weather

// The present weather, under the city's name and the page's switches.
WeatherCard {
    id: root

    readonly property var now: page.nowCard
    readonly property WeatherTool tool: page.tool

    RowLayout {
        spacing: 6

        Symbol { name: "location.fill"; size: 9 }
        Label { Layout.fillWidth: true; text: root.now.city; weight: Font.DemiBold }

        TextButton {
            implicitHeight: 20
            horizontalPadding: 7
            title: root.tool.fahrenheit ? "°F" : "°C"
            help: "Switch between Celsius and Fahrenheit"
            size: 10
            weight: Font.Bold
            fill: Ink.white(0.1)
            onClicked: root.tool.fahrenheit = !root.tool.fahrenheit
        }

        NotchPinPill { compact: true; isOn: root.tool.onNotch; onClicked: root.tool.onNotch = !isOn }

        IconButton {
            symbol: "magnifyingglass"
            label: "Change city"
            scale: 0.85
            onClicked: root.tool.isSearching = true
        }
    }

    RowLayout {
        spacing: 8

        Label {
            Layout.maximumWidth: 135
            text: root.now.temperature
            size: 44
            weight: Font.ExtraLight
            design: Type.rounded
        }

        Symbol { name: root.now.symbol; size: 26; multicolour: true }
    }

    Label { text: root.now.text; weight: Font.DemiBold }
    Label { Layout.fillWidth: true; text: root.now.summary; size: 10.5; color: Ink.white(0.72); lines: 2 }
    SunArc { Layout.fillWidth: true; visible: arc.isKnown; arc: root.page.sunArc }

    Grid {
        id: facts
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 8
        rowSpacing: 6

        Repeater {
            model: KeyedModel { key: "title"; rows: root.now.facts }

            Column {
                id: fact

                required property var row

                width: (facts.parent.width - facts.columnSpacing) / 2
                spacing: 1

                Label {
                    text: fact.row.title
                    size: 9
                    weight: Font.Bold
                    font.letterSpacing: 0.4
                    color: Ink.white(0.62)
                }

                Label { width: fact.width; text: fact.row.value; size: 11.5; weight: Font.DemiBold; minimumScale: 0.8 }
            }
        }
    }

    Spacer {}
}
