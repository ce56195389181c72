import QtQuick
import Tavrin.Kit

// The faces that the starter tabs' pages set their texts in and that neither the open island's frame nor
// Home's page uses, at the sizes and weights that they show. Each is set up ahead through fontconfig, which
// would otherwise fall in the page's first showing, a millisecond or two for each face. Their glyphs are left
// to the first frame that draws them. The faces that cost the closed island most are left out: the dial's
// light figures, in a file of their own, and the face that stands in for the network's arrows, whose lookup
// lists the desktop's fallback fonts.
Item {
    // Now Playing and Notes.
    Label { size: 15; weight: Font.DemiBold }
    Label { size: 13; weight: Font.DemiBold }
    // Timers, Screen time and the cards' small captions.
    Label { size: 9; weight: Font.Bold }
    Label { size: 10; weight: Font.Bold }
    Label { size: 11; weight: Font.Bold }
    Label { size: 12; weight: Font.Bold }
    Label { size: 22; weight: Font.Bold; design: Type.rounded }
    Label { size: 28; weight: Font.Bold; design: Type.rounded }
    // Stats and AI usage.
    Label { size: 18; weight: Font.Bold }
    Label { size: 15; weight: Font.Bold; design: Type.rounded }
    Label { size: 14; weight: Font.Bold; design: Type.rounded }
    Label { size: 11; weight: Font.Bold; design: Type.rounded }
    Label { size: 13 }
}
