import QtQuick
import Tavrin.Kit

// A target for dropped files. `take` gets their addresses and answers whether it accepts them;
// `containsDrag` is true while files hover over it.
DropArea {
    required property var take

    keys: ["text/uri-list"]
    // Always as a copy: told that its files were moved, the other program would delete them.
    onEntered: drag => {
        if (Files.anyLocal(drag.urls))
            drag.accept(Qt.CopyAction)
        else
            drag.accepted = false
    }
    onPositionChanged: drag => drag.accept(Qt.CopyAction)
    onDropped: drop => {
        if (take(drop.urls))
            drop.accept(Qt.CopyAction)
        else
            drop.accepted = false
    }
}
