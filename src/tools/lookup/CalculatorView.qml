import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Lookup

// An expression with its answer, which follows the typing, and the answers that were kept.
Item {
    id: root

    required property LookupTool tool

    ColumnLayout {
        width: recent.x - 14
        spacing: 8

        GlassField {
            placeholder: root.tool.example
            text: root.tool.expression
            onEdited: text => root.tool.expression = text
            onSubmitted: root.tool.keepResult()
        }

        RowLayout {
            spacing: 8

            AnswerLine { Layout.fillWidth: true; Layout.alignment: Qt.AlignTop; text: root.tool.answerText }

            PillButton {
                Layout.alignment: Qt.AlignBottom
                visible: root.tool.hasResult
                title: "Copy"
                symbol: "doc.on.doc"
                onClicked: root.tool.keepResult()
            }
        }

        Hint { text: "+  −  ×  ÷  %  ^  and brackets. Press Enter to copy the answer." }
    }

    RecentList { id: recent; anchors.right: parent.right; lines: root.tool.history }
}
