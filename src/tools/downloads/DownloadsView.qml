import QtQuick
import QtQuick.Layouts
import Tavrin.Downloads
import Tavrin.Kit

// The running downloads, and those of the last day.
ColumnLayout {
    id: root

    required property DownloadsTool tool

    spacing: 4
    Component.onCompleted: tool.start()
    Component.onDestruction: tool.stop()

    Hint {
        text: list.count === 0 ? "Nothing downloaded in the last 24 hours."
                               : "Drag a file out to use it · click to show it in its folder"
    }

    ScrollList {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 4
        showsIndicator: false
        model: KeyedModel { rows: root.tool.rows }
        delegate: DownloadRow { width: list.width }
    }
}
