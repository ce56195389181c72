import QtQuick
import Tavrin.Kit

// A row that begins with a dot.
DetailedLine {
    indent: 16

    Rectangle { x: 2; y: 6; width: 5; height: 5; radius: 2.5; color: Ink.white(0.6) }
}
