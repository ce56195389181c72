#pragma once

#include <QString>
#include <QStringList>

#include <limits>

/// Trimming, splitting and cutting of text. A "character" is a grapheme cluster throughout.
namespace Text {

bool isLineBreak(QChar c);

/// Without the spaces (of every width) and tabs at both ends; line breaks stay.
QString trimSpaces(QStringView text);
/// Without the spaces, tabs and line breaks at both ends.
QString trimSpacesAndBreaks(QStringView text);

/// The pieces between line breaks of every kind; a carriage return with a line feed is one break.
QStringList lines(QStringView text, Qt::SplitBehavior empty = Qt::SkipEmptyParts);
/// The lines that have text, each without the spaces at its ends; only the first `most` of them.
QStringList trimmedLines(QStringView text, qsizetype most = std::numeric_limits<qsizetype>::max());

QStringList characters(const QString& text);
qsizetype characterCount(const QString& text);
/// The first `count` characters. The cost follows `count`, not the length of the text.
QString prefix(const QString& text, qsizetype count);
/// The last `count` characters.
QString suffix(const QString& text, qsizetype count);

/// With accents and width variants folded away; the letter case stays.
QString folded(const QString& text);

} // namespace Text
