import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// The two small texts under a graph.
RowLayout {
    property alias leading: first.text
    property alias trailing: second.text

    Label { id: first; Layout.fillWidth: true; size: 10; color: Ink.secondary }
    Label { id: second; size: 10; color: Ink.secondary }
}
