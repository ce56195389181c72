#include "kit/LongText.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <span>

namespace {

// Each of these starts a paragraph of the editor's own, which it gives back as a line feed.
constexpr std::array<char16_t, 5> paragraphMarks{u'\r', u'\u2028', u'\u2029', u'\uFDD0', u'\uFDD1'};

bool holdsAny(const QString& text, std::span<const char16_t> marks) {
    return std::ranges::any_of(text,
                               [&](QChar c) { return std::ranges::find(marks, c.unicode()) != marks.end(); });
}

/// Where `text` may be cut before its last unit without splitting a character, if a character ends there.
qsizetype characterCut(QStringView text) {
    const qsizetype last = text.size() - 1;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text.constData(), int(text.size()));
    characters.setPosition(int(last));
    const qsizetype cut = characters.isAtBoundary() ? last : characters.toPreviousBoundary();
    return cut > 0 ? cut : last - text[last].isLowSurrogate();
}

} // namespace

bool LongText::fitsEditor(const QString& text) {
    return !isLong(text) && !holdsAny(text, paragraphMarks);
}

QStringList LongText::pieces(const QString& text) {
    // A selection cannot reach from one piece into the next, so a text of ordinary length stays whole.
    constexpr qsizetype longestWhole = 12'000, pieceLength = 2'000;
    if (text.size() <= longestWhole)
        return {text};

    QStringList result;
    QStringView rest(text);
    while (rest.size() > pieceLength) {
        const qsizetype lineFeed = rest.first(pieceLength).lastIndexOf(u'\n');
        const qsizetype cut = lineFeed >= 0 ? lineFeed : characterCut(rest.first(pieceLength + 1));
        result << rest.first(cut).toString();
        rest = rest.sliced(lineFeed >= 0 ? cut + 1 : cut);
    }
    return result << rest.toString();
}

QString LongText::pasted(const QString& text, const QString& pasted, int from, int to) {
    // A paste over the whole text is the paste itself, shared rather than copied: it may be megabytes.
    if (from <= 0 && to >= text.size())
        return pasted;
    return text.left(from) + pasted + text.mid(to);
}
