import QtQuick
import Tavrin.Island
import Tavrin.Kit

// Everything in the panel: the island with whatever it shows, the confetti over it, and the tooltip.
Item {
    id: root

    required property IslandViewModel model
    readonly property rect island: model.animatedFrame.rect

    anchors.fill: parent

    IslandSurface {
        frame: root.model.animatedFrame
        notchHeight: root.model.notch.height
        isBlurred: root.model.isBlurred
        isCovered: expanded.active || confetti.active
    }

    MouseArea {
        anchors.fill: parent
        onClicked: mouse => {
            if (root.model.animatedFrame.contains(Qt.point(mouse.x, mouse.y)))
                root.model.tap()
        }
    }

    FileDropArea {
        x: root.island.x
        width: root.island.width
        height: root.island.height
        take: urls => root.model.drop(urls)
    }

    // The content keeps the size of its state and is uncovered as the island grows.
    Item {
        id: content

        x: Math.round(root.island.x)
        width: root.width - 2 * x
        height: Math.round(root.island.height)
        clip: true

        ViewHost {
            id: closed

            x: (content.width - width) / 2
            fadesIn: true

            // The view first, so that the one that leaves keeps its size.
            function follow() {
                view = root.model.closedView
                width = root.model.closedSize.width
                height = root.model.closedSize.height
            }

            Component.onCompleted: follow()

            Connections {
                target: root.model
                function onChanged() { closed.follow() }
            }
        }

        Loader {
            id: expanded

            x: (content.width - width) / 2
            width: root.model.expandedSize.width
            height: root.model.expandedSize.height
            active: root.model.buildsContent || opacity > 0
            enabled: root.model.isExpanded
            opacity: 0
            transformOrigin: Item.Top
            sourceComponent: ExpandedIslandContent { model: root.model }

            states: State {
                name: "open"
                when: root.model.isExpanded
                PropertyChanges { expanded.opacity: 1 }
            }
            transitions: [
                Transition {
                    to: "open"
                    EaseOut { property: "opacity" }
                    EaseOut { target: expanded; property: "scale"; from: 0.96; to: 1 }
                },
                Transition {
                    NumberAnimation { property: "opacity"; duration: 100; easing.type: Easing.InQuad }
                }
            ]
        }

        // While the content grows, it is drawn as one picture: scaling that is far cheaper than setting all its
        // text anew at each scale. Nothing is drawn into it while it cannot be seen. Taken unmirrored, the
        // picture stands the right way up, and the picture item shows it as it is; mirrored, it would be upside
        // down, and at a scale other than 1 the software renderer leaves it empty.
        ShaderEffectSource {
            id: layer

            readonly property bool isShown: expanded.active && expanded.scale < 1 && expanded.opacity > 0

            visible: false
            sourceItem: isShown ? expanded : null
            hideSource: isShown
            textureMirroring: ShaderEffectSource.NoMirroring
        }

        LayerPicture {
            x: expanded.x
            width: expanded.width
            height: expanded.height
            visible: layer.isShown
            source: layer
            smooth: true
            opacity: expanded.opacity
            scale: expanded.scale
            transformOrigin: Item.Top
        }
    }

    Loader {
        id: confetti

        anchors.horizontalCenter: parent.horizontalCenter
        active: root.model.burst > 0
        sourceComponent: ConfettiView { burstID: root.model.burst }
    }

    TipLayer { anchors.fill: parent }
}
