#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// The small conversions of Dev utilities. Decoding is strict, and gives none unless it ends in UTF-8 text.
namespace TextUtilities {

std::optional<QString> base64Decoded(const QString& text);

/// For use in a query, so the signs that structure one stay as they are.
QString urlEncoded(const QString& text);
std::optional<QString> urlDecoded(const QString& text);

/// A Unix time in seconds or milliseconds as a local and an ISO date; for any other text, `now` as a Unix
/// time.
QString timestamp(const QString& text, const QDateTime& now);

} // namespace TextUtilities
