import QtQuick
import Tavrin.Kit

// The background of menus and tooltips.
Rectangle {
    radius: 9
    color: Ink.popup
    border.color: Qt.lighter(Ink.popup, 1.7)
}
