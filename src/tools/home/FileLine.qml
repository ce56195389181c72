import QtQuick
import Tavrin.Kit

// A row that is a file of the shelf.
DetailedLine {
    id: root

    indent: 21
    elide: Text.ElideMiddle

    FileIcon { y: 1; path: root.values.path; size: 14 }
}
