import QtQuick
import QtQuick.Layouts
import Tavrin.Developer
import Tavrin.Kit

// The saved commands under a form that adds one, and the output of the last run beside them.
Item {
    id: root

    required property DeveloperTool tool

    function add() {
        tool.addCommand(name.text, command.text)
        name.clear()
        command.clear()
    }

    // Inside another layout this one would keep the room of the hint after the hint has gone.
    ColumnLayout {
        width: output.x - 10
        height: root.height
        spacing: 6

        RowLayout {
            Layout.fillHeight: false
            spacing: 5

            GlassField { id: name; Layout.fillWidth: false; Layout.preferredWidth: 90; placeholder: "Name" }
            GlassField { id: command; placeholder: "Command, e.g. npm run dev"; onSubmitted: root.add() }
            IconButton { symbol: "plus"; label: "Save command"; onClicked: root.add() }
        }

        Hint {
            visible: commands.rows.length === 0
            text: "Save commands you run often, then run them with one click. They run in your home folder using zsh."
        }

        ScrollList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 4
            showsIndicator: false
            model: KeyedModel { id: commands; rows: root.tool.commandRows }
            delegate: PlateRow {
                id: saved

                required property var row
                required property int index

                height: 36
                spacing: 6

                Column {
                    Layout.fillWidth: true
                    spacing: 1

                    Label { width: parent.width; text: saved.row.name; weight: Font.DemiBold }

                    Label {
                        width: parent.width
                        text: saved.row.command
                        size: 10
                        design: Type.monospaced
                        color: Ink.secondary
                    }
                }

                ActivityIndicator { Layout.margins: 6; visible: saved.row.isRunning }

                IconButton {
                    visible: !saved.row.isRunning
                    symbol: "play.fill"
                    label: "Run " + saved.row.name
                    onClicked: root.tool.runCommandRow(saved.index)
                }

                IconButton {
                    symbol: "xmark"
                    label: "Delete command"
                    onClicked: root.tool.removeCommandRow(saved.index)
                }
            }
        }
    }

    OutputColumn {
        id: output

        title: root.tool.lastRunName || "Output"
        text: root.tool.output
        placeholder: "Run a command to see its output here."
        size: 10.5
        color: root.tool.lastRunSucceeded ? Ink.white(0.85) : Ink.orange
        onCopyRequested: root.tool.copy(text)
    }
}
