import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// The text of something to do, struck through once it is done.
Label {
    property bool done

    Layout.fillWidth: true
    size: 12.5
    font.strikeout: done
    color: done ? Ink.secondary : Ink.primary
}
