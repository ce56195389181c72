import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Lookup

// A field for a word, and the word's definition.
ColumnLayout {
    id: root

    required property LookupTool tool
    readonly property bool hasDefinition: tool.definitionText !== ""

    spacing: 6

    RowLayout {
        Layout.fillHeight: false
        spacing: 6

        GlassField {
            placeholder: "Type a word and press Enter"
            text: root.tool.word
            onEdited: text => root.tool.word = text
            onSubmitted: root.tool.define()
        }

        PillButton { title: "Define"; symbol: "magnifyingglass"; prominent: true; onClicked: root.tool.define() }

        IconButton {
            visible: root.hasDefinition && root.tool.canOpenInDictionary
            symbol: "book"
            label: "Open in GoldenDict"
            onClicked: root.tool.openInDictionary()
        }
    }

    ScrollView {
        id: scroll

        Layout.fillWidth: true
        Layout.fillHeight: true
        contentHeight: definition.height

        SelectableText {
            id: definition

            width: scroll.width
            rightPadding: 8
            text: root.tool.definitionText
                  || "Definitions come from WordNet on this computer, so they work offline."
            size: 12.5
            color: root.hasDefinition ? Ink.primary : Ink.secondary
            onTextChanged: scroll.contentY = 0
        }
    }
}
