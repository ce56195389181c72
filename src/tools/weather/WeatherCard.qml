import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Weather

// The plate of the forecast's cards, whose children stand in a column.
Rectangle {
    id: root

    required property WeatherPage page
    property real verticalInset: 10
    default property alias content: column.data

    radius: 16
    color: Ink.fill

    ColumnLayout {
        id: column
        x: 12
        y: root.verticalInset
        width: root.width - 2 * x
        height: root.height - 2 * y
        spacing: 6
    }
}
