/*
 * Converts pasted text for a small developer page: Base64 and percent encoding to and from text,
 * and Unix times to dates. Both decoders first turn their input into bytes and then share one
 * strict UTF-8 step, so bytes that are no text give none instead of replacement characters. The
 * functions keep no state; the current time comes in from the caller.
 */
#include "tools/developer/TextUtilities.h"

#include "core/Dates.h"
#include "core/Text.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>

namespace {

std::optional<QString> utf8Text(const QByteArray& bytes) {
    // Stateless makes a sequence that is cut off at the end an error, where the decoder would
    // otherwise wait for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(bytes);
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

std::optional<QDateTime> instantIn(const QString& text) {
    constexpr double mostSeconds = 1e11;
    constexpr double startOfYear1 = -62'135'596'800, startOfYear10000 = 253'402'300'800;

    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    // Above 1e11 a number counts as milliseconds: 1'700'000'000'000 becomes 1'700'000'000 seconds.
    // Rounding down takes -0.5 to -1.
    const double seconds = std::floor(number > mostSeconds ? number / 1000 : number);
    if (isNumber && seconds >= startOfYear1 && seconds < startOfYear10000)
        return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
    return std::nullopt;
}

} // namespace

namespace TextUtilities {

std::optional<QString> base64Decoded(const QString& text) {
    const QByteArray letters = Text::trimSpacesAndBreaks(text).toUtf8();
    const auto bytes = QByteArray::fromBase64Encoding(letters, QByteArray::AbortOnBase64DecodingErrors);
    // Qt would let missing padding pass.
    return bytes && letters.size() % 4 == 0 ? utf8Text(*bytes) : std::nullopt;
}

QString urlEncoded(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toPercentEncoding("!$&'()*+,;=:@/?"));
}

std::optional<QString> urlDecoded(const QString& text) {
    // Qt decodes around a malformed escape without an error, so "100%" has to be caught here.
    static const QRegularExpression strayPercent("%(?![0-9A-Fa-f]{2})");
    if (text.contains(strayPercent))
        return std::nullopt;
    return utf8Text(QByteArray::fromPercentEncoding(text.toUtf8()));
}

QString timestamp(const QString& text, const QDateTime& now) {
    if (const auto instant = instantIn(Text::trimSpacesAndBreaks(text)))
        return Dates::formatFields(*instant, "yMMMMEEEEdjms") + u'\n' + instant->toString(Qt::ISODate);
    return QString("Now: %1 (seconds)\n%2 (milliseconds)")
        .arg(now.toSecsSinceEpoch())
        .arg(now.toMSecsSinceEpoch());
}

} // namespace TextUtilities
