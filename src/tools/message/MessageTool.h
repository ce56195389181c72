#pragma once

#include "framework/IslandTool.h"
#include "kit/MessageMovement.h"

#include <QColor>

class NotchPins;
class Preferences;

/// Composes the message that moves across the closed island, and remembers the last few.
class MessageTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    /// The position of the movement among `movementNames`.
    Q_PROPERTY(int movementIndex READ movementIndex WRITE setMovementIndex NOTIFY changed)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY changed)
    Q_PROPERTY(qint64 colourIndex READ colourIndex WRITE setColourIndex NOTIFY changed)
    Q_PROPERTY(QColor colour READ colour NOTIFY changed)
    Q_PROPERTY(bool isShowing READ isShowing NOTIFY changed)
    Q_PROPERTY(QStringList quickPicks READ quickPicks NOTIFY changed)
    Q_PROPERTY(QStringList movementNames READ movementNames CONSTANT)
    /// Maps of `name` and `color`.
    Q_PROPERTY(QVariantList colours READ colours CONSTANT)

public:
    MessageTool(Preferences& preferences, NotchPins& pins);

    double islandHeight() const override { return 336; }
    View expandedView() const override { return View::of("Message/MessageView", this); }

    static QVariantList colours();
    static QStringList oneTap();
    static QStringList movementNames();

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    MessageMovement movement() const { return m_movement; }
    int movementIndex() const { return int(m_movement); }
    void setMovementIndex(int index);
    double speed() const { return m_speed; }
    void setSpeed(double speed);
    /// As stored, which may lie outside the palette; `colour` holds it to the nearest end.
    qint64 colourIndex() const { return m_colourIndex; }
    void setColourIndex(qint64 index);
    QColor colour() const;
    /// Newest first.
    const QStringList& recent() const { return m_recent; }
    /// The recent messages, filled up with ready-made ones.
    QStringList quickPicks() const;

    /// Whether any message is on the notch, whoever put it there.
    bool isShowing() const;
    Q_INVOKABLE void show(bool keep);
    Q_INVOKABLE void stop();

private:
    Preferences& m_preferences;
    NotchPins& m_pins;
    QString m_text;
    MessageMovement m_movement;
    double m_speed;
    qint64 m_colourIndex;
    QStringList m_recent;
};
