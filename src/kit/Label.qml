import QtQuick
import Tavrin.Kit

// All text of the island. It is always plain, so that nothing from outside can be taken for markup.
Text {
    property real size: 12
    property int weight: Font.Normal
    property string design: Type.standard
    // The most lines that it takes before it is cut; 0 for any number.
    property int lines: 1
    // How far it shrinks to fit before it is cut.
    property real minimumScale: 1

    textFormat: Text.PlainText
    color: Ink.primary
    font.family: design
    font.pixelSize: Math.max(1, Math.round(size))
    font.weight: Type.weightIn(design, weight)
    font.hintingPreference: Font.PreferVerticalHinting
    font.preferShaping: design !== Type.monospaced
    topPadding: padding + Type.topTrim(design, size, weight)
    bottomPadding: padding + Type.bottomTrim(design, size, weight)
    maximumLineCount: lines > 0 ? lines : undefined
    wrapMode: lines === 1 ? Text.NoWrap : Text.Wrap
    elide: lines > 0 ? Text.ElideRight : Text.ElideNone
    fontSizeMode: minimumScale < 1 ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.max(1, Math.round(size * minimumScale))
    verticalAlignment: Text.AlignVCenter

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
