#pragma once

#include <QObject>

/// Whether the user is at the machine.
class UserPresence : public QObject {
    Q_OBJECT

public:
    /// Since the last key, click or move of the pointer.
    virtual double idleSeconds() = 0;

signals:
    void screenUnlocked();
};
