#pragma once

#include "linux/XConnection.h"
#include "platform/UserPresence.h"

#include <QDeadlineTimer>

class QDBusMessage;

/// The X server's idle counter, and the unlocks that logind and the screen saver announce.
class SessionPresence final : public UserPresence {
    Q_OBJECT

public:
    SessionPresence();

    double idleSeconds() override;

private slots:
    void hearLogind(const QDBusMessage& message);
    void hearScreenSaver(bool isActive);

private:
    void listen();
    void findSession();
    void setLocked(bool isLocked);

    std::unique_ptr<XConnection> m_x;
    QString m_sessionPath;
    /// Until then, word of an unlock is another witness of the last one.
    QDeadlineTimer m_sameUnlock;
};
