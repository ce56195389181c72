/*
 * Reads and writes single JSON values, and appends strings and numbers to a byte array directly.
 * `appendString` makes two passes: `escapedSize` measures the text, then the bytes are written
 * through a bare pointer. Both passes sort characters into the same classes, so a change to one
 * has to be matched in the other.
 */
#include "core/Json.h"

#include <QJsonDocument>
#include <QLocale>

// QJsonDocument holds only arrays and objects, so every value travels inside an array of one.
namespace Json {

QJsonValue parse(const QByteArray& bytes) {
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + bytes + ']').array();
    // Input that is empty, malformed or holds several values, such as "1,2", does not give exactly
    // one element and comes back as undefined.
    return wrapper.size() == 1 ? wrapper.first() : QJsonValue(QJsonValue::Undefined);
}

QByteArray serialise(const QJsonValue& value) {
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Cuts off the two brackets of the wrapping array.
    return wrapped.sliced(1, wrapped.size() - 2);
}

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

// The letter that follows the backslash, or 0 if the character has no short form.
char shortEscape(char16_t unit) {
    switch (unit) {
    case u'"':
        return '"';
    case u'\\':
        return '\\';
    case u'\b':
        return 'b';
    case u'\f':
        return 'f';
    case u'\n':
        return 'n';
    case u'\r':
        return 'r';
    case u'\t':
        return 't';
    default:
        return 0;
    }
}

// `unit` must not be `end`, as it is read first; the one after it is read only if it exists.
bool startsPair(const char16_t* unit, const char16_t* end) {
    return QChar::isHighSurrogate(*unit) && unit + 1 != end && QChar::isLowSurrogate(unit[1]);
}

// The bytes that a text takes inside its quotes, so that the writing pass never grows the array.
qsizetype escapedSize(const char16_t* unit, const char16_t* end) {
    qsizetype size = 0;
    for (; unit != end; ++unit) {
        const char16_t u = *unit;
        if (u >= 0x20 && u < 0x80)
            size += u == u'"' || u == u'\\' ? 2 : 1;
        else if (u < 0x20)
            size += shortEscape(u) ? 2 : 6;
        else if (u < 0x800)
            size += 2;
        else if (!QChar::isSurrogate(u))
            size += 3;
        else if (startsPair(unit, end))
            size += 4, ++unit;
        else
            size += 6;
    }
    return size;
}

char* writeUnicodeEscape(char* out, char16_t u) {
    *out++ = '\\';
    *out++ = 'u';
    // Four hex digits, highest first: 0x1F gives 0, 0, 1, f.
    for (int shift = 12; shift >= 0; shift -= 4)
        *out++ = hexDigits[(u >> shift) & 0xF];
    return out;
}

} // namespace

// UTF-8 with the escapes that Qt's writer makes, a lone surrogate included.
void appendString(QByteArray& bytes, QStringView text) {
    const auto* unit = reinterpret_cast<const char16_t*>(text.utf16());
    const auto* const end = unit + text.size();
    const qsizetype start = bytes.size();
    // The 2 is for the quotes. `data` is taken only after the resize, which may move the array.
    bytes.resize(start + escapedSize(unit, end) + 2);
    char* out = bytes.data() + start;
    *out++ = '"';
    for (; unit != end; ++unit) {
        const char16_t u = *unit;
        if (u >= 0x20 && u < 0x80 && u != u'"' && u != u'\\') {
            *out++ = char(u);
        } else if (u < 0x80) {
            // Only quotes, backslashes and control characters get this far; those without a short
            // form take the long one.
            if (const char escape = shortEscape(u)) {
                *out++ = '\\';
                *out++ = escape;
            } else {
                out = writeUnicodeEscape(out, u);
            }
        } else if (u < 0x800) {
            *out++ = char(0xC0 | (u >> 6));
            *out++ = char(0x80 | (u & 0x3F));
        } else if (!QChar::isSurrogate(u)) {
            *out++ = char(0xE0 | (u >> 12));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        } else if (startsPair(unit, end)) {
            // Steps onto the second half of the pair, and the loop then steps past it. The pair
            // D83D DE00 is code 1F600 and gives the bytes F0 9F 98 80.
            const char32_t code = QChar::surrogateToUcs4(u, *++unit);
            *out++ = char(0xF0 | (code >> 18));
            *out++ = char(0x80 | ((code >> 12) & 0x3F));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
            *out++ = char(0x80 | (code & 0x3F));
        } else {
            // A lone surrogate has no valid UTF-8 form, so it is written as an escape.
            out = writeUnicodeEscape(out, u);
        }
    }
    *out = '"';
}

void appendInteger(QByteArray& bytes, qint64 value) {
    // Written from the integer itself, since a detour through double would lose digits beyond
    // 2^53.
    bytes.append(QByteArray::number(value));
}

// A number that is not finite is written as Qt writes it; `append` has already refused the whole value.
void appendReal(QByteArray& bytes, double value) {
    // The shortest form that still reads back as the same double, so 0.1 stays "0.1".
    bytes.append(std::isfinite(value) ? QByteArray::number(value, 'g', QLocale::FloatingPointShortest)
                                      : QByteArray("null"));
}

} // namespace Json
