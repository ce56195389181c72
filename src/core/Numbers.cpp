/*
 * Converts doubles to whole numbers within range and writes numbers, sizes and durations as text.
 * decimal and marks both ask ICU with the same locale conversion, so the marks fit the text.
 * byteCount passes scaled sizes to decimal, and clockText relies on truncated for extreme
 * durations.
 */
#include "core/Numbers.h"

#include "core/Icu.h"

#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Numbers {

qint64 truncated(double value) {
    // Just under the qint64 maximum of about 9.22e18, so the cast stays in range even for
    // infinity. NaN is handled apart because clamp would let it through.
    constexpr double limit = 9e18;
    return std::isnan(value) ? 0 : qint64(std::clamp(value, -limit, limit));
}

qint64 rounded(double value) {
    return truncated(std::round(value));
}

QString decimal(double value, int minFractionDigits, int maxFractionDigits, Grouping grouping,
                const QLocale& locale) {
    using namespace icu::number;
    UErrorCode status = U_ZERO_ERROR;
    return Icu::string(NumberFormatter::withLocale(Icu::locale(locale))
                           .precision(Precision::minMaxFraction(minFractionDigits, maxFractionDigits))
                           .grouping(grouping == Grouping::on ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF)
                           .formatDouble(value, status)
                           .toString(status));
}

Marks marks(const QLocale& locale) {
    // The symbols of the locale's own digits, as the formatter takes them.
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(Icu::locale(locale), status);
    if (U_FAILURE(status))
        return {".", ",", "-"};
    return {Icu::string(symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)),
            Icu::string(symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)),
            Icu::string(symbols.getConstSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol))};
}

QString byteCount(qint64 bytes) {
    if (bytes == 0)
        return "Zero KB";
    if (bytes > -1000 && bytes < 1000)
        return QString::number(bytes) + (bytes == 1 ? " byte" : " bytes");

    constexpr std::array units{"KB", "MB", "GB", "TB", "PB", "EB"};
    double value = double(bytes) / 1000;
    for (size_t unit = 0;; ++unit, value /= 1000) {
        const int digits = std::min(int(unit), 2);
        // Moves on when rounding would show 1000 of a unit: 999600 bytes are 999.6 KB, at or above
        // 999.5, so the next pass writes 0.9996 with one digit as "1 MB". The last unit has no
        // successor and accepts any size.
        const bool roundsToAThousand = std::abs(value) >= 1000 - 0.5 / std::pow(10, digits);
        if (!roundsToAThousand || unit + 1 == units.size())
            return decimal(value, 0, digits) + u' ' + units[unit];
    }
}

} // namespace Numbers

QString clockText(double seconds) {
    // 64.2 seconds become 65 and give "1:05"; negative durations and NaN give "0:00".
    const qint64 total = std::max<qint64>(Numbers::truncated(std::ceil(seconds)), 0);
    if (total >= 3600)
        return QString::asprintf("%lld:%02lld:%02lld", total / 3600, total % 3600 / 60, total % 60);
    return QString::asprintf("%lld:%02lld", total / 60, total % 60);
}
