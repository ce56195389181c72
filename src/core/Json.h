/*
 * Turns typed C++ values into compact JSON bytes and back, picking the branch for a value at
 * compile time from its type. encode runs append, which writes the bytes directly; decode runs
 * parse and lets read fill a fresh value from the tree. write builds such a tree from a value and
 * sets the form that append has to match, so a change to one needs the same change in the other.
 * Records, maps, optionals and arrays call the same function again for their parts. One ok flag
 * goes down by reference and is only ever cleared, so the caller starts it as true.
 */
#pragma once

#include "core/Dates.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

/// Typed values to and from JSON. A record lists its members once:
///
///     static constexpr auto jsonFields() {
///         return std::tuple{Json::field("id", &Todo::id), Json::field("text", &Todo::text)};
///     }
///
/// and an enumeration gives the names of its cases, in order, through a function beside it:
///
///     constexpr auto jsonNames(Size) { return std::array{"small", "large"}; }
///
/// Reading ignores unknown members and fails as a whole on one that is missing (unless it is optional) or of
/// the wrong kind. Writing fails on a number that is not finite.
namespace Json {

// The member pointer's type carries the member's own type, which is what lets the recursion pick a
// branch for it at compile time. The name is kept as a bare pointer, so it has to outlive the
// field, as a string literal does.
template <class Record, class Member>
struct Field {
    const char* name;
    Member Record::*member;
};

template <class Record, class Member>
constexpr Field<Record, Member> field(const char* name, Member Record::*member) {
    return {name, member};
}

/// Any JSON value, top-level scalars included; undefined when the bytes are not JSON.
QJsonValue parse(const QByteArray& bytes);
/// The compact form.
QByteArray serialise(const QJsonValue& value);

template <class T>
concept IsRecord = requires {
    T::jsonFields();
};
// A type without a value_type makes the test false rather than an error. The same holds for
// mapped_type below, where only maps with QString keys pass, since names in a JSON object are
// strings.
template <class T>
concept IsOptional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept IsMap = std::same_as<T, QMap<QString, typename T::mapped_type>>;

// The case's number is the index into jsonNames, so cases have to count up from 0 without gaps: a
// Size of 1 gives "large". Inserting a case means inserting its name at the same place.
template <class Enum>
QString nameOf(Enum value) {
    return QString::fromUtf8(jsonNames(value)[size_t(value)]);
}

// The reverse of nameOf, by a linear search that respects letter case: "large" is found at index 1
// and gives Enum(1). Enum{} merely selects the right jsonNames overload.
template <class Enum>
std::optional<Enum> caseNamed(const QString& name) {
    const auto names = jsonNames(Enum{});
    for (size_t i = 0; i < names.size(); ++i)
        if (name == QString::fromUtf8(names[i]))
            return Enum(i);
    return std::nullopt;
}

template <class T>
QJsonValue write(const T& value, bool& ok) {
    // bool is tested before the integers because it is an integral type too and would otherwise be
    // written as 0 or 1.
    if constexpr (std::same_as<T, bool> || std::same_as<T, QString>) {
        return value;
    } else if constexpr (std::integral<T>) {
        return qint64(value);
    } else if constexpr (std::floating_point<T>) {
        ok = ok && std::isfinite(value);
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return nameOf(value);
    } else if constexpr (std::same_as<T, QUuid>) {
        return value.toString(QUuid::WithoutBraces).toUpper();
    } else if constexpr (std::same_as<T, QDateTime>) {
        return Dates::toReferenceSeconds(value);
    } else if constexpr (IsOptional<T>) {
        // Inserting an undefined value into a QJsonObject leaves the name out, so an empty
        // optional disappears from a record or map. In an array it becomes null and keeps its
        // place.
        return value ? write(*value, ok) : QJsonValue(QJsonValue::Undefined);
    } else if constexpr (IsRecord<T>) {
        QJsonObject object;
        std::apply(
            [&](auto... f) { (object.insert(QLatin1String(f.name), write(value.*f.member, ok)), ...); },
            T::jsonFields());
        return object;
    } else if constexpr (IsMap<T>) {
        QJsonObject object;
        for (auto entry = value.begin(); entry != value.end(); ++entry)
            object.insert(entry.key(), write(entry.value(), ok));
        return object;
    } else {
        QJsonArray array;
        for (const typename T::value_type& element : value)
            array.append(write(element, ok));
        return array;
    }
}

// The value is overwritten even when the result is false, and may then be partly filled, so
// callers must discard it on failure, as decode does.
template <class T>
bool read(const QJsonValue& json, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = json.toBool();
        return json.isBool();
    } else if constexpr (std::same_as<T, QString>) {
        value = json.toString();
        return json.isString();
    } else if constexpr (std::integral<T>) {
        // The two calls differ only in their fallback. For text or 1.5 they give 0 and 1, which do
        // not match, so the read fails; a real 0 gives 0 twice. The range test then refuses
        // numbers too large for T, such as 300 for an 8-bit type.
        const qint64 whole = json.toInteger(0);
        value = T(whole);
        return whole == json.toInteger(1) && std::in_range<T>(whole);
    } else if constexpr (std::floating_point<T>) {
        value = json.toDouble();
        return json.isDouble();
    } else if constexpr (std::is_enum_v<T>) {
        const auto named = caseNamed<T>(json.toString());
        value = named.value_or(T{});
        return named.has_value();
    } else if constexpr (std::same_as<T, QUuid>) {
        value = QUuid::fromString(json.toString());
        // Converting back and comparing refuses malformed text, which parses to the null UUID, and
        // forms with braces. Lowering the input first accepts both letter cases, which is needed
        // because writing uses capitals.
        return value.toString(QUuid::WithoutBraces) == json.toString().toLower();
    } else if constexpr (std::same_as<T, QDateTime>) {
        value = Dates::fromReferenceSeconds(json.toDouble());
        return json.isDouble();
    } else if constexpr (IsOptional<T>) {
        value.reset();
        // Missing and null both read as empty. Anything else has to be a valid inner value: text
        // in an optional number fails the read rather than giving an empty optional.
        return json.isUndefined() || json.isNull() || read(json, value.emplace());
    } else if constexpr (IsRecord<T>) {
        const QJsonObject object = json.toObject();
        const auto readAll = [&](auto... f) {
            // Stops at the first member that fails. A missing name gives an undefined value, which
            // an optional member accepts.
            return (read(object.value(QLatin1String(f.name)), value.*f.member) && ...);
        };
        // toObject gives an empty object for any other kind, and a record with nothing but
        // optional members would accept that, so the kind is tested as well.
        return json.isObject() && std::apply(readAll, T::jsonFields());
    } else if constexpr (IsMap<T>) {
        value.clear();
        const QJsonObject object = json.toObject();
        for (auto entry = object.begin(); entry != object.end(); ++entry)
            if (!read(entry.value(), value[entry.key()]))
                return false;
        // A value of another kind skips the loop and is refused here, while an empty object reads
        // as an empty map. The array branch below works the same way.
        return json.isObject();
    } else {
        value.clear();
        for (const QJsonValue element : json.toArray())
            if (!read(element, value.emplace_back()))
                return false;
        return json.isArray();
    }
}

/// The pieces of the compact form that `append` writes as Qt's own writer does.
void appendString(QByteArray& bytes, QStringView text);
void appendInteger(QByteArray& bytes, qint64 value);
void appendReal(QByteArray& bytes, double value);

namespace Detail {

// Compares bytes as unsigned, and a prefix comes first: "id" precedes "idx" because its closing 0
// is less than 'x'. Equal names give false both ways, as a sort requires.
constexpr bool precedes(const char* a, const char* b) {
    while (*a && *a == *b)
        ++a, ++b;
    return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b);
}

// An object's members in the order of their names, as a QJsonObject keeps them.
template <class Record>
constexpr auto sortedFieldOrder() {
    constexpr auto fields = Record::jsonFields();
    return std::apply(
        [](auto... f) {
            std::array<const char*, sizeof...(f)> names{f.name...};
            std::array<size_t, sizeof...(f)> order{};
            for (size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            // Sorts indices rather than the fields, whose types differ and so cannot share an
            // array. Fields named "text", "id" turn {0, 1} into {1, 0}.
            std::ranges::sort(order, [&](size_t a, size_t b) { return precedes(names[a], names[b]); });
            return order;
        },
        fields);
}

// Tells records and maps to skip an entry before its comma and name are written; by the time
// append meets the empty optional it could only write null.
template <class T>
constexpr bool isLeftOut(const T& value) {
    if constexpr (IsOptional<T>)
        return !value.has_value();
    else
        return false;
}

} // namespace Detail

/// Appends what `serialise(write(value, ok))` would give, without building the tree first: a note of
/// megabytes is stored on every change, and the tree and its writer cost five times this.
template <class T>
void append(QByteArray& bytes, const T& value, bool& ok) {
    if constexpr (std::same_as<T, bool>) {
        bytes.append(value ? "true" : "false");
    } else if constexpr (std::same_as<T, QString>) {
        appendString(bytes, value);
    } else if constexpr (std::integral<T>) {
        appendInteger(bytes, qint64(value));
    } else if constexpr (std::floating_point<T>) {
        ok = ok && std::isfinite(value);
        appendReal(bytes, double(value));
    } else if constexpr (std::is_enum_v<T>) {
        appendString(bytes, nameOf(value));
    } else if constexpr (std::same_as<T, QUuid>) {
        appendString(bytes, value.toString(QUuid::WithoutBraces).toUpper());
    } else if constexpr (std::same_as<T, QDateTime>) {
        appendReal(bytes, Dates::toReferenceSeconds(value));
    } else if constexpr (IsOptional<T>) {
        if (value)
            append(bytes, *value, ok);
        else
            bytes.append("null"); // as Qt writes an undefined value inside an array
    } else if constexpr (IsRecord<T>) {
        static constexpr auto fields = T::jsonFields();
        // Worked out at compile time for each record type, so writing a record sorts nothing at
        // run time.
        static constexpr auto order = Detail::sortedFieldOrder<T>();
        bool isFirst = true;
        const auto member = [&](const auto& f) {
            if (Detail::isLeftOut(value.*f.member))
                return;
            // The name is written without escaping, so a field name must not contain quotes,
            // backslashes or control characters. isFirst follows the members actually written,
            // since the first in order may be left out.
            bytes.append(isFirst ? "\"" : ",\"").append(f.name).append("\":");
            isFirst = false;
            append(bytes, value.*f.member, ok);
        };
        bytes.append('{');
        for (const size_t index : order)
            std::apply(
                [&](const auto&... f) {
                    // Bridges a run-time index to fields of different types: the fold passes over
                    // every field and calls member for the one whose position matches. With the
                    // order {1, 0}, the first pass skips field 0 and writes field 1.
                    size_t i = 0;
                    ((i++ == index ? member(f) : void()), ...);
                },
                fields);
        bytes.append('}');
    } else if constexpr (IsMap<T>) {
        bool isFirst = true;
        bytes.append('{');
        // QMap iterates in key order, which is the order a QJsonObject would give, so no sorting
        // is needed.
        for (auto entry = value.begin(); entry != value.end(); ++entry) {
            if (Detail::isLeftOut(entry.value()))
                continue;
            bytes.append(isFirst ? "" : ",");
            isFirst = false;
            appendString(bytes, entry.key());
            bytes.append(':');
            append(bytes, entry.value(), ok);
        }
        bytes.append('}');
    } else {
        bytes.append('[');
        bool isFirst = true;
        for (const typename T::value_type& element : value) {
            bytes.append(isFirst ? "" : ",");
            isFirst = false;
            append(bytes, element, ok);
        }
        bytes.append(']');
    }
}

// The flag is looked at once, at the end. A single infinite number anywhere inside discards all
// the bytes, so a partial text is never returned.
template <class T>
std::optional<QByteArray> encode(const T& value) {
    bool ok = true;
    QByteArray bytes;
    append(bytes, value, ok);
    return ok ? std::optional(std::move(bytes)) : std::nullopt;
}

// T must be default-constructible. Bytes that are not JSON arrive as undefined, which fails for a
// record, list or map.
template <class T>
std::optional<T> decode(const QByteArray& bytes) {
    T value{};
    return read(parse(bytes), value) ? std::optional(std::move(value)) : std::nullopt;
}

} // namespace Json
