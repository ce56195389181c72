import QtQuick
import QtQuick.Layouts
import Tavrin.System

// The system engine's own page: five figures, keep awake and dark mode.
ColumnLayout {
    id: root

    required property SystemTool tool
    readonly property var tiles: tool.tiles

    spacing: 8

    Monitoring { engine: root.tool }

    RowLayout {
        spacing: 8

        StatTile { readout: root.tiles.battery }
        StatTile { readout: root.tiles.processor }
        StatTile { readout: root.tiles.memory }
        StatTile { readout: root.tiles.network }
    }

    RowLayout {
        spacing: 8

        StatTile { readout: root.tiles.disk }
        KeepAwakeTile { tool: root.tool }
        DarkModeTile { tool: root.tool }
    }
}
