/*
 * Stores typed values as rows of key, kind and value, and passes every change through the map
 * m_unwritten. A setter or remove puts its change there, and flush tries to write the whole map in
 * one transaction, emptying it only after the commit. Reads look in the map before the database,
 * so a change still waiting to be stored already counts. The typed getters then refuse a record
 * whose kind does not suit them.
 */
#include "core/Preferences.h"

#include "core/Json.h"
#include "core/Numbers.h"
#include "core/PreferencesFile.h"

Preferences::Preferences() : Preferences(QString()) {}

Preferences::Preferences(const QString& path) : m_file(std::make_unique<PreferencesFile>(path)) {}

// The last attempt at held changes. The file is still open here, as members are destroyed after
// this body.
Preferences::~Preferences() {
    flush();
}

bool Preferences::contains(const QString& key) const {
    return read(key).has_value();
}

// Goes through real, so a stored 2 or 0.5 reads as true and 0 as false.
std::optional<bool> Preferences::boolean(const QString& key) const {
    const auto value = real(key);
    return value ? std::optional(*value != 0) : std::nullopt;
}

std::optional<qint64> Preferences::integer(const QString& key) const {
    const auto value = number(key);
    if (!value)
        return std::nullopt;
    // A stored real loses its fraction, so 2.9 gives 2, and one beyond the range of qint64 is
    // limited by truncated.
    return value->typeId() == QMetaType::Double ? Numbers::truncated(value->toDouble()) : value->toLongLong();
}

std::optional<double> Preferences::real(const QString& key) const {
    const auto value = number(key);
    return value ? std::optional(value->toDouble()) : std::nullopt;
}

std::optional<QString> Preferences::string(const QString& key) const {
    const auto value = read(key, "string");
    return value ? std::optional(value->toString()) : std::nullopt;
}

// The list is stored as one JSON array in text form. Text that does not decode to a list of
// strings reads as none, like a missing key.
std::optional<QStringList> Preferences::strings(const QString& key) const {
    const auto value = read(key, "strings");
    return value ? Json::decode<QStringList>(value->toByteArray()) : std::nullopt;
}

std::optional<QByteArray> Preferences::data(const QString& key) const {
    const auto value = read(key, "data");
    return value ? std::optional(value->toByteArray()) : std::nullopt;
}

void Preferences::setBoolean(const QString& key, bool value) {
    write(key, {"bool", int(value)});
}

void Preferences::setInteger(const QString& key, qint64 value) {
    write(key, {"int", value});
}

void Preferences::setReal(const QString& key, double value) {
    write(key, {"real", value});
}

void Preferences::setString(const QString& key, const QString& value) {
    write(key, {"string", value.isNull() ? QString("") : value});
}

void Preferences::setStrings(const QString& key, const QStringList& value) {
    // The result can be dereferenced unchecked because encoding fails only on numbers that are not
    // finite, and a list of strings has none.
    write(key, {"strings", QString::fromUtf8(*Json::encode(value))});
}

void Preferences::setData(const QString& key, const QByteArray& value) {
    write(key, {"data", value});
}

void Preferences::remove(const QString& key) {
    // An empty entry stands for a deletion still to be made. Erasing the key from the map instead
    // would only forget a pending change and leave the stored row visible.
    m_unwritten[key] = std::nullopt;
    flush();
}

void Preferences::keepUnreadable(const QString& key) {
    const auto record = read(key);
    const QString copyKey = key + ".unreadable";
    const auto earlier = record ? read(copyKey) : std::nullopt;
    // Covers two cases: there is no value, as earlier is then empty too, or the same value has
    // already been copied. The second keeps repeated loads of one unreadable value from piling up
    // copies.
    if (record == earlier)
        return;
    if (earlier) {
        // The earlier copy moves to a free number before its key is overwritten below. contains
        // also sees held changes, so a number taken by a copy not yet stored is not used twice.
        int n = 2;
        while (contains(copyKey + u'.' + QString::number(n)))
            ++n;
        write(copyKey + u'.' + QString::number(n), *earlier);
    }
    write(copyKey, *record);
}

std::optional<Preferences::Record> Preferences::read(const QString& key) const {
    // A held removal is returned as none here, without falling through to the row that is still in
    // the database.
    if (const auto held = m_unwritten.constFind(key); held != m_unwritten.constEnd())
        return *held;
    const PreferencesFile::Result found =
        m_file->run("SELECT kind, value FROM preferences WHERE key = ?", {key});
    // The row is empty both when the key is absent and when the statement failed, so either reads
    // as none.
    if (found.row.size() < 2)
        return std::nullopt;
    return Record{found.row[0].toString(), found.row[1]};
}

std::optional<QVariant> Preferences::read(const QString& key, const QString& kind) const {
    const auto record = read(key);
    return record && record->kind == kind ? std::optional(record->value) : std::nullopt;
}

std::optional<QVariant> Preferences::number(const QString& key) const {
    const auto record = read(key);
    if (!record || (record->kind != "bool" && record->kind != "int" && record->kind != "real"))
        return std::nullopt;
    const int type = record->value.typeId();
    if (type == QMetaType::LongLong || (type == QMetaType::Double && std::isfinite(record->value.toDouble())))
        return record->value;
    return std::nullopt;
}

void Preferences::write(const QString& key, const Record& record) {
    // Replaces any change already held for this key. With one entry per key, the unordered map can
    // be written in any order.
    m_unwritten[key] = record;
    flush();
}

// All or nothing, so that a value is never replaced while the copy that was kept of it is still unwritten.
void Preferences::flush() {
    // prepareToWrite comes before BEGIN because it may close the connection and open another.
    // IMMEDIATE takes the write lock at the start, so a locked database stops the flush here, with
    // all changes still held.
    if (m_unwritten.isEmpty() || !m_file->prepareToWrite() || !m_file->run("BEGIN IMMEDIATE").isActive)
        return;
    bool isWritten = true;
    qsizetype bytes = 0;
    for (auto held = m_unwritten.cbegin(); isWritten && held != m_unwritten.cend(); ++held) {
        const auto& record = held.value();
        const PreferencesFile::Result result =
            record ? m_file->run("INSERT INTO preferences VALUES(?, ?, ?) ON CONFLICT(key) "
                                 "DO UPDATE SET kind = excluded.kind, value = excluded.value",
                                 {held.key(), record->kind, record->value})
                   : m_file->run("DELETE FROM preferences WHERE key = ?", {held.key()});
        isWritten = result.isActive;
        bytes += record ? record->value.toByteArray().size() : 0;
    }
    // The map is emptied only once the commit has succeeded. Otherwise the rollback undoes the
    // rows already written and ends the transaction, without which the next BEGIN would fail.
    if (isWritten && m_file->run("COMMIT").isActive)
        m_unwritten.clear();
    else
        m_file->run("ROLLBACK");
    m_file->didWrite(bytes);
}
