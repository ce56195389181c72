import QtQuick
import Tavrin.Kit

// The faces that the open island's frame and Home's widgets set their texts in, each named once, at the sizes
// and weights that they show. Setting up a face takes a fontconfig match against every font on the desktop,
// which would otherwise fall in the first opening; creating this once, soon after launch, sets them up ahead.
// The glyphs of `letters` are then measured and rasterised in each face, which the first frame would otherwise
// do for each glyph that it shows, and `symbols` are rendered.
Item {
    readonly property string letters: "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz +%:,.·"
    // The header's grid button and Home's "Edit widgets" button: symbol, size and weight.
    readonly property var symbols: [["square.grid.2x2", 12, Font.DemiBold], ["slider.horizontal.3", 11.5, Font.DemiBold]]
    // The tab row, the "+N more" button, the page's title and the all-tools button.
    Label { size: 9.5; weight: Font.Medium }
    Label { size: 9; weight: Font.DemiBold }
    Label { size: 11; weight: Font.DemiBold }
    Label { size: 12; weight: Font.DemiBold }
    // Home: the date, the widgets' headers, lines and hints.
    Label { size: 14; weight: Font.Bold }
    Label { size: 10 }
    Label { size: 11 }
    Label { size: 12 }
    Label { size: 18; weight: Font.Bold; design: Type.rounded }
    // A text that names no face.
    Text {}
}
