import QtQuick
import Tavrin.Kit
import Tavrin.Weather

// Names the source of the data, as its licence asks.
Label {
    text: "Weather data by open-meteo.com"
    color: Ink.secondary
}
