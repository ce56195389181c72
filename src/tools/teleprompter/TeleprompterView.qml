import QtQuick
import Tavrin.Teleprompter

// The script's editor, or the script on its way up.
Loader {
    id: root

    required property TeleprompterTool tool

    sourceComponent: tool.isRunning ? running : editing

    Component { id: editing; EditingPage { tool: root.tool } }
    Component { id: running; RunningPage { tool: root.tool } }
}
