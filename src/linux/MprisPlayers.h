#pragma once

#include "platform/MediaPlayers.h"
#include "platform/ScriptTarget.h"

#include <QHash>
#include <QObject>

#include <map>
#include <memory>

class Applications;
class MprisPlayer;

/// Answers the players' scripts from MPRIS. Spotify and the browsers of the Chromium family stand for
/// themselves, each player of a browser as one tab; every other player stands as "Music", under its own name.
class MprisPlayers final : public QObject, public MediaPlayers, public ScriptTarget {
public:
    explicit MprisPlayers(Applications& applications);
    ~MprisPlayers() override;

    /// The bus is watched from the first call on.
    QStringList running() override;
    void activate(const QString& bundleID) override;

    bool handles(const QString& application) const override;
    QCoro::Task<std::optional<QString>> answer(Script script) override;

private:
    QCoro::Task<> watchBus();
    void ownerChanged(const QString& name, const QString& owner);
    QString poll(const QString& application);
    void command(const Script& script);
    MprisPlayer* player(int number) const;

    Applications& m_applications;
    bool m_isWatching = false;
    /// By a number that is never given twice, and that serves as a browser's tab number.
    std::map<int, std::unique_ptr<MprisPlayer>> m_players;
    int m_lastNumber = 0;
    /// By application, the player that its last record came from.
    QHash<QString, int> m_reported;
};
