import QtQuick
import Tavrin.Kit

// The desktop's icon for a file.
Picture {
    property string path
    property real size: 22

    implicitWidth: size
    implicitHeight: size
    source: Files.icon(path)
}
