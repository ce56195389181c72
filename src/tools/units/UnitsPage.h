/*
 * Declares the object that QML binds to for the converter. Its properties are read-only, so the
 * page changes things through the invokable methods, which reach the tool and come back as a
 * single `changed` signal. QML cannot create it, because it needs the references that the tool
 * hands over.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Clock;
class Pasteboard;
class UnitsConverterTool;

/// The converter in the words and rows that its page shows.
class UnitsPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It comes with the tool")
    Q_PROPERTY(QStringList kinds READ kinds CONSTANT)
    Q_PROPERTY(int kind READ kind NOTIFY changed)
    Q_PROPERTY(bool showsClocks READ showsClocks NOTIFY changed)
    Q_PROPERTY(QString input READ input NOTIFY changed)
    /// Each side has a `value`, its `unit`, and the `items` of its menu.
    Q_PROPERTY(QVariantMap from READ from NOTIFY changed)
    Q_PROPERTY(QVariantMap to READ to NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(bool canCopy READ canCopy NOTIFY changed)
    Q_PROPERTY(QVariantList glance READ glance NOTIFY changed)
    Q_PROPERTY(QStringList recent READ recent NOTIFY changed)

public:
    // Keeps references to all three, so they must outlive the page.
    UnitsPage(UnitsConverterTool& tool, Clock& clock, Pasteboard& pasteboard);

    // In the order of `Units::Kind`, since `kind` and `choose` use the positions in this list as
    // the enum's values.
    static QStringList kinds() { return {"Money", "Length", "Weight", "Temp", "Data", "Time zones"}; }
    int kind() const;
    bool showsClocks() const;
    QString input() const;
    QVariantMap from() const;
    QVariantMap to() const;
    QString note() const;
    bool canCopy() const;
    QVariantList glance() const;
    QStringList recent() const;

    Q_INVOKABLE void choose(int kind);
    Q_INVOKABLE void setInput(const QString& input);
    // Reads the present input once more, even if its text has not changed.
    Q_INVOKABLE void parse();
    // Takes a position in the `items` of that side, not a unit's id.
    Q_INVOKABLE void pickFrom(int item);
    Q_INVOKABLE void pickTo(int item);
    Q_INVOKABLE void pickRecent(const QString& entry);
    Q_INVOKABLE void swap();
    Q_INVOKABLE void copy();
    /// For the clocks, as the minutes pass.
    Q_INVOKABLE void refresh() { emit changed(); }

signals:
    // Stands for every property but `kinds`, so one emission makes all their bindings read again.
    void changed();

private:
    QVariantMap side(const QString& id, const QString& amount) const;
    // An ellipsis stands in when there is no result.
    QString resultText(double amount) const;

    UnitsConverterTool& m_tool;
    Clock& m_clock;
    Pasteboard& m_pasteboard;
};
