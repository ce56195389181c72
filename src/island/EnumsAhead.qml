import QtQuick

// Names one value of each enumeration type that the open island's views use. QML builds a type's table of
// enumeration names when it is first looked up, which would otherwise fall in the first opening; creating this
// once, soon after launch, builds them ahead.
QtObject {
    readonly property var values: [Accessible.StaticText, Easing.OutQuad, Flickable.StopAtBounds, Font.Bold, Item.Top,
        ListView.Horizontal, PointerDevice.Mouse, Qt.LeftButton, StandardKey.Paste, Text.AlignVCenter, TextEdit.Wrap,
        TextInput.AlignVCenter]
}
