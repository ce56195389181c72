import QtQuick
import QtQuick.Layouts
import Tavrin.Developer

// A text, the conversions that can be made of it, and the result of the last one.
Item {
    id: root

    required property DeveloperTool tool

    ColumnLayout {
        width: output.x - 10
        height: root.height
        spacing: 6

        InputBox {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.tool.utilityInput
            onEdited: text => root.tool.utilityInput = text
        }

        Row {
            spacing: 4

            UtilityButton { title: "Format JSON"; onClicked: root.tool.formatJSON(true) }
            UtilityButton { title: "Minify"; onClicked: root.tool.formatJSON(false) }
            UtilityButton { title: "Base64 ↑"; onClicked: root.tool.base64Encode() }
            UtilityButton { title: "Base64 ↓"; onClicked: root.tool.base64Decode() }
        }

        Row {
            spacing: 4

            UtilityButton { title: "UUID"; onClicked: root.tool.newUUID() }
            UtilityButton { title: "Timestamp"; onClicked: root.tool.timestamp() }
            UtilityButton { title: "URL encode"; onClicked: root.tool.urlEncode() }
            UtilityButton { title: "URL decode"; onClicked: root.tool.urlDecode() }
        }
    }

    OutputColumn {
        id: output

        title: "Result"
        text: root.tool.utilityOutput
        onCopyRequested: root.tool.copy(text)
    }
}
