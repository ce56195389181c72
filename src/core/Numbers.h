#pragma once

#include <QLocale>
#include <QString>

/// Rounding and the written forms of numbers.
namespace Numbers {

/// The whole part. Safe for any value: what is not a number gives 0 and what is too large saturates.
qint64 truncated(double value);
/// The nearest whole number, halves away from zero; as safe as `truncated`.
qint64 rounded(double value);

enum class Grouping { off, on };

/// The decimal form of the locale, rounding halves to even.
QString decimal(double value, int minFractionDigits, int maxFractionDigits, Grouping grouping = Grouping::on,
                const QLocale& locale = {});

/// The marks that `decimal` writes between the whole part and the fraction, between groups of digits and
/// before a negative number.
struct Marks {
    QString decimal;
    QString grouping;
    QString minus;
};
Marks marks(const QLocale& locale = {});

/// A size in decimal units, as a file manager writes it: "Zero KB", "12 bytes", "34 KB", "1.2 MB", "4.25 GB".
QString byteCount(qint64 bytes);

} // namespace Numbers

/// A duration rounded up to whole seconds, as "1:05", or "1:02:05" from one hour on.
QString clockText(double seconds);
