import QtQuick
import Tavrin.Home

// The base of everything that a WidgetPiece can show.
Item {
    required property HomeWidgetModel widget
    required property var values
}
