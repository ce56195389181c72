import QtQuick
import Tavrin.Weather

// A small moving picture of the weather, at the frames of the rest of the island.
SkyCanvas { moving: true }
