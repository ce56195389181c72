#pragma once

#include <QFont>
#include <QFontDatabase>

/// The desktop's own face, for the menu and tip that stand beside the desktop's: the program's default face
/// is the kit's. Without colour fringes, as all of the program's text.
inline QFont desktopFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}
