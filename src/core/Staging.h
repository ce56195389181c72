#pragma once

#include <QString>

/// A hidden, private folder in which something is made, so that only the finished thing gets its real name
/// (see `FileNames::place`). It goes away with whatever is left in it.
class Staging {
public:
    explicit Staging(const QString& parent);
    ~Staging();
    Q_DISABLE_COPY_MOVE(Staging)

    /// False when the parent cannot be written.
    bool isValid() const { return !m_path.isEmpty(); }
    const QString& path() const { return m_path; }
    QString path(const QString& name) const { return m_path + u'/' + name; }

private:
    QString m_path;
};
