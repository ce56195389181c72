import QtQuick
import Tavrin.Kit

// Shows one component over its whole area and fades to the next. The old one is gone once it has faded.
Item {
    id: root

    property Component content
    property real response: Motion.springResponse
    property real damping: Motion.springDamping
    property int front: 0
    property bool ready: false

    onContentChanged: {
        if (!ready)
            return
        const back = layers.itemAt(1 - front)
        back.sourceComponent = content
        front = 1 - front
    }
    Component.onCompleted: {
        layers.itemAt(front).sourceComponent = content
        ready = true
    }

    Repeater {
        id: layers
        model: 2

        Loader {
            required property int index

            anchors.fill: parent
            enabled: index === root.front
            opacity: index === root.front ? 1 : 0
            onOpacityChanged: if (opacity <= 0 && index !== root.front) sourceComponent = null

            Behavior on opacity { Spring { response: root.response; damping: root.damping } }
        }
    }
}
