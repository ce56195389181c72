import QtQuick
import QtQuick.Layouts
import Tavrin.DesignKit
import Tavrin.Kit

// A sample text in each installed font family. Only the fonts in view are loaded.
ColumnLayout {
    id: root

    required property DesignKitTool tool

    spacing: 6

    RowLayout {
        Layout.fillHeight: false
        spacing: 6

        GlassField { id: sample; placeholder: "Sample text"; text: "The quick brown fox jumps over the lazy dog" }
        GlassField { id: search; Layout.fillWidth: false; Layout.preferredWidth: 130; placeholder: "Find a font" }
        Slider { id: previewSize; implicitWidth: 80; label: "Preview size"; from: 10; to: 40; value: 18 }
    }

    ScrollList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 6
        model: FontFamilies.matching(search.text)
        delegate: PlainButton {
            id: family

            required property string modelData

            width: ListView.view.width
            rightPadding: 8
            label: modelData
            help: "Click to copy the font name"
            onClicked: root.tool.copyFontName(modelData)
            contentItem: Column {
                spacing: 1

                Label { width: family.availableWidth; text: family.label; size: 10; color: Ink.secondary }

                Label {
                    width: family.availableWidth
                    // Some families claim several times their size for a line.
                    height: Math.min(implicitHeight, 1.7 * size)
                    text: sample.text || family.label
                    size: previewSize.value
                    font.family: family.label
                    topPadding: 0
                    bottomPadding: 0
                }
            }
        }
    }
}
