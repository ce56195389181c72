#pragma once

#include <QDBusMessage>
#include <QElapsedTimer>
#include <QObject>
#include <QVariantMap>

#include <QCoroTask>

/// One player on the session bus, as last heard. Nothing here waits for it.
class MprisPlayer : public QObject {
    Q_OBJECT

public:
    enum class State { stopped, paused, playing };

    /// `owner` is the unique name of the connection that holds `busName`.
    MprisPlayer(QString busName, QString owner);

    const QString& busName() const { return m_busName; }
    /// What it calls itself; empty until it has said.
    QString identity() const;
    bool canRaise() const;
    qint32 processID() const { return m_processID; }

    /// A player that does not answer, or answers nonsense, counts as stopped.
    State state() const;
    QString title() const;
    QString artist() const;
    /// In seconds.
    double duration() const;
    double position() const;
    QString artworkURL() const;
    QString pageURL() const;

    /// Asks again if the last answer is old: no signal tells of a position that drifts or a player that
    /// hangs.
    void keepFresh();
    /// A method of the player interface, such as "PlayPause".
    void command(const QString& method, const QVariantList& arguments = {});
    void restart();
    void raise();

private slots:
    void read();
    void changed(const QDBusMessage& message);

private:
    QCoro::Task<> readUntilCurrent();
    QCoro::Task<> findProcess();
    QDBusMessage call(const QString& interface, const QString& method, const QVariantList& arguments) const;
    QCoro::Task<QVariantMap> properties(const char* interface) const;

    const QString m_busName;
    const QString m_owner;
    qint32 m_processID = 0;
    QVariantMap m_application;
    QVariantMap m_playback;
    QVariantMap m_metadata;
    QElapsedTimer m_age;
    bool m_isReading = false;
    bool m_isStale = false;
    bool m_isApplicationStale = false;
};
