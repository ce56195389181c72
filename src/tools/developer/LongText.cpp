#include "tools/developer/LongText.h"

#include <QClipboard>
#include <QGuiApplication>

QStringList LongText::pieces(const QString& text) {
    // A selection cannot reach from one piece into the next, so a text of ordinary length stays whole.
    constexpr qsizetype longestWhole = 12'000, pieceLength = 2'000;
    if (text.size() <= longestWhole)
        return {text};

    QStringList result;
    QStringView rest(text);
    while (rest.size() > pieceLength) {
        const qsizetype lineFeed = rest.first(pieceLength).lastIndexOf(u'\n');
        const qsizetype cut = lineFeed >= 0 ? lineFeed : pieceLength - rest[pieceLength].isLowSurrogate();
        result << rest.first(cut).toString();
        rest = rest.sliced(lineFeed >= 0 ? cut + 1 : cut);
    }
    return result << rest.toString();
}

QString LongText::pasted(const QString& text, int from, int to) {
    return text.left(from) + QGuiApplication::clipboard()->text() + text.mid(to);
}
