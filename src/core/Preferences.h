#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class PreferencesFile;

/// The user's settings and data: typed values by key, each write committed before it returns.
/// A value that is missing or of another kind reads as none. Main thread only.
class Preferences {
public:
    /// Held in memory only.
    Preferences();
    /// Kept in the file at `path`. A damaged file is set aside. A change that cannot be written is held, and
    /// tried again at every later change and at the end.
    explicit Preferences(const QString& path);
    ~Preferences();

    bool contains(const QString& key) const;

    /// The three numeric kinds read as one another.
    std::optional<bool> boolean(const QString& key) const;
    std::optional<qint64> integer(const QString& key) const;
    std::optional<double> real(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    std::optional<QStringList> strings(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;

    void setBoolean(const QString& key, bool value);
    void setInteger(const QString& key, qint64 value);
    void setReal(const QString& key, double value);
    void setString(const QString& key, const QString& value);
    void setStrings(const QString& key, const QStringList& value);
    void setData(const QString& key, const QByteArray& value);
    void remove(const QString& key);

    /// Copies the value, if there is one, to `key` + ".unreadable". An earlier, different copy moves on to
    /// ".unreadable.2", ".unreadable.3" and so on.
    void keepUnreadable(const QString& key);

private:
    struct Record {
        QString kind;
        QVariant value;
        bool operator==(const Record&) const = default;
    };

    std::optional<Record> read(const QString& key) const;
    std::optional<QVariant> read(const QString& key, const QString& kind) const;
    std::optional<QVariant> number(const QString& key) const;
    void write(const QString& key, const Record& record);
    void flush();

    std::unique_ptr<PreferencesFile> m_file;
    /// None for a key that is to be removed.
    QHash<QString, std::optional<Record>> m_unwritten;
};
