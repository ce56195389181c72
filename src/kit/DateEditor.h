#pragma once

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The rules of `DateField`: a date as the locale's row of parts, each of which is stepped or typed.
class DateEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime date MEMBER m_date NOTIFY partsChanged)
    Q_PROPERTY(bool showsDate MEMBER m_showsDate NOTIFY partsChanged)
    /// Maps of `id`, `text` and `editable`.
    Q_PROPERTY(QVariantList parts READ parts NOTIFY partsChanged)
    Q_PROPERTY(QString text READ text NOTIFY partsChanged)
    Q_PROPERTY(int current READ current NOTIFY partsChanged)

public:
    QVariantList parts() const;
    QString text() const;
    int current() const { return m_current; }

    Q_INVOKABLE void select(int part);
    /// Selects the next editable part in a direction; false when there is none.
    Q_INVOKABLE bool advance(int direction);
    Q_INVOKABLE void step(int amount);
    /// A digit, a separator, or the first letter of the half of the day.
    Q_INVOKABLE void type(const QString& key);

signals:
    void partsChanged();
    void edited(const QDateTime& date);

private:
    struct Part {
        /// The pattern letter, or none for the text between fields.
        char16_t field;
        QString pattern;
    };
    struct Range {
        int value, first, last;
    };

    QList<Part> layout() const;
    char16_t currentField() const;
    Range range(char16_t field) const;
    void set(char16_t field, int value);

    QDateTime m_date;
    bool m_showsDate = true;
    int m_current = -1;
    QString m_typed;
    std::optional<int> m_wantedDay;
};
