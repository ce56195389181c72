/*
 * Trims, splits, cuts and folds strings, and keeps no state between calls. Both trimmers run one
 * template with a predicate, and both line splitters find their breaks with `isLineBreak`. The
 * functions that count or cut characters walk a grapheme boundary finder whose positions are
 * UTF-16 offsets, so its results can be used directly to slice the text.
 */
#include "core/Text.h"

#include <QTextBoundaryFinder>

namespace {

bool isSpace(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

template <class Predicate>
QString trim(QStringView text, Predicate strips) {
    while (!text.isEmpty() && strips(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && strips(text.back()))
        text.chop(1);
    return text.toString();
}

} // namespace

namespace Text {

bool isLineBreak(QChar c) {
    const char16_t code = c.unicode();
    return (code >= 0x0A && code <= 0x0D) || code == 0x85 || code == 0x2028 || code == 0x2029;
}

QString trimSpaces(QStringView text) {
    return trim(text, isSpace);
}

QString trimSpacesAndBreaks(QStringView text) {
    return trim(text, [](QChar c) { return isSpace(c) || isLineBreak(c); });
}

QStringList lines(QStringView text, Qt::SplitBehavior empty) {
    QStringList result;
    qsizetype start = 0;
    // The index runs to `text.size()` inclusive, so the end of the text closes the last piece as a
    // break would. "a\nb" gives "a" at index 1 and "b" at index 3. With `KeepEmptyParts` an empty
    // text gives one empty line.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text[i]))
            continue;
        if (i > start || empty == Qt::KeepEmptyParts)
            result << text.sliced(start, i - start).toString();
        // In "a\r\nb" the break is met at 1, the index skips to 2 and the next piece starts at 3.
        // Without the skip, `KeepEmptyParts` would report an empty line inside the pair.
        if (text.sliced(i).startsWith(u"\r\n"))
            ++i;
        start = i + 1;
    }
    return result;
}

QStringList trimmedLines(QStringView text, qsizetype most) {
    // Line by line, so that a few lines of a long text cost no more than those lines.
    QStringList result;
    for (qsizetype start = 0, i = 0; i <= text.size() && result.size() < most; ++i) {
        if (i < text.size() && !isLineBreak(text[i]))
            continue;
        if (const QString trimmed = trimSpaces(text.sliced(start, i - start)); !trimmed.isEmpty())
            result << trimmed;
        if (text.sliced(i).startsWith(u"\r\n"))
            ++i;
        start = i + 1;
    }
    return result;
}

QStringList characters(const QString& text) {
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The finder returns -1 once it is past the end, which also ends the loop at once for an empty
    // text.
    for (qsizetype start = 0, end; (end = finder.toNextBoundary()) > 0; start = end)
        result << text.sliced(start, end - start);
    return result;
}

qsizetype characterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString prefix(const QString& text, qsizetype count) {
    if (count <= 0)
        return {};
    // Each character takes at least one UTF-16 unit, so a text of `count` units or fewer is
    // returned whole without analysis.
    if (count >= text.size())
        return text;
    // The finder analyses all that it is given, so it gets a window that grows until it is enough.
    for (qsizetype window = 2 * count + 16;; window *= 4) {
        const QStringView part = QStringView(text).left(window);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, part);
        qsizetype end = 0;
        // For a count of 10 the windows are 36, 144, 576 units and so on. A boundary at the
        // window's edge proves nothing, because the cluster may go on behind it, so it is accepted
        // only when the window holds the whole text.
        for (qsizetype i = 0; i < count && end < part.size(); ++i)
            end = finder.toNextBoundary();
        // The window's last unit may be half a surrogate pair that belongs to the character before it.
        if (end < part.size() - 1 || part.size() == text.size())
            return text.left(end);
    }
}

QString suffix(const QString& text, qsizetype count) {
    if (count >= text.size())
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    qsizetype start = text.size();
    // A count of zero or less leaves `start` at the end, which gives an empty text.
    for (qsizetype i = 0; i < count && start > 0; ++i)
        start = finder.toPreviousBoundary();
    return text.sliced(start);
}

// Canonical decomposition splits "é" into "e" and an accent, which is then dropped as a
// non-spacing mark. It leaves full-width and half-width forms alone, so these are replaced by
// their own decomposition. The final composition joins what was split but not dropped, such as
// Hangul syllables.
QString folded(const QString& text) {
    QString result;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        const auto tag = c.decompositionTag();
        if (tag == QChar::Wide || tag == QChar::Narrow)
            result += c.decomposition();
        else if (c.category() != QChar::Mark_NonSpacing)
            result += c;
    }
    return result.normalized(QString::NormalizationForm_C);
}

} // namespace Text
