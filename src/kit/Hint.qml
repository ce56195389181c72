import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// A caption that wraps onto as many lines as it needs.
Label {
    Layout.fillWidth: true
    size: 11
    color: Ink.secondary
    lines: 0
}
