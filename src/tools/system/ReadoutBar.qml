import QtQuick
import QtQuick.Layouts
import Tavrin.Kit

// The bar of a figure that has a fraction.
Bar {
    required property var readout

    Layout.fillWidth: true
    visible: readout.fraction !== undefined
    value: readout.fraction ?? 0
    color: readout.color
    trackColor: Ink.white(0.15)
}
