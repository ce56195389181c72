import QtQuick
import Tavrin.System

// Keeps the engine sampling for as long as it exists.
QtObject {
    required property SystemTool engine

    Component.onCompleted: engine.startMonitoring()
    Component.onDestruction: engine.stopMonitoring()
}
