/*
 * Follows the media players on the session bus and answers script requests to a fixed set of
 * applications from them. watchBus() finds the players, ownerChanged() keeps m_players in step
 * with the bus, and sourceOf() assigns each player to one application. poll() picks one player for
 * an application, notes its number in m_reported and returns its record; command() and activate()
 * use that note to reach the same player.
 */
#include "linux/MprisPlayers.h"

#include "linux/MprisPlayer.h"
#include "platform/Applications.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QPointer>

#include <QCoroDBusPendingCall>

namespace {

constexpr QStringView namePrefix = u"org.mpris.MediaPlayer2.";

struct Source {
    const char* application;
    const char* bundleID;
    bool isBrowser;
};
constexpr Source spotify{"Spotify", "com.spotify.client", false};
constexpr Source music{"Music", "com.apple.Music", false};
constexpr Source chrome{"Google Chrome", "com.google.Chrome", true};
constexpr Source edge{"Microsoft Edge", "com.microsoft.edgemac", true};
constexpr Source brave{"Brave Browser", "com.brave.Browser", true};
constexpr std::array sources{spotify, music, chrome, edge, brave};

/// "vlc" of "org.mpris.MediaPlayer2.vlc.instance42".
QString programOf(const QString& busName) {
    return busName.sliced(namePrefix.size()).section(u'.', 0, 0).toLower();
}

// Browsers that are built on Chromium may keep its bus name, so their own word for themselves comes first.
const Source& sourceOf(const MprisPlayer& player) {
    // The identity is empty until the player's first answer, so a Brave that holds the bus name
    // "chromium" counts as Chrome until then.
    const QString program = programOf(player.busName());
    const QString identity = player.identity().toLower();
    if (program == "spotify")
        return spotify;
    if (program == "edge" || identity.startsWith("microsoft edge"))
        return edge;
    if (program == "brave" || identity.startsWith("brave"))
        return brave;
    return program == "chromium" || program == "chrome" ? chrome : music;
}

QString joined(QStringList fields) {
    for (QString& field : fields) {
        field.replace(MediaPlayers::separator, " ");
        // This would make a separator together with the start of the real one.
        if (field.endsWith("|~"))
            field += u' ';
    }
    return fields.join(MediaPlayers::separator);
}

/// What the player calls itself, else the word of its bus name.
QString nameOf(const MprisPlayer& player) {
    const QString identity = player.identity().trimmed();
    return identity.isEmpty() ? programOf(player.busName()) : identity;
}

QString recordOf(const MprisPlayer& player, int number) {
    // Whatever is not playing can be called paused, as poll() never chooses a stopped player. The
    // tab field of a browser's player 7 reads "1,7", and command() looks a tab's player up by that
    // second number.
    return joined({player.state() == MprisPlayer::State::playing ? "playing" : "paused", player.title(),
                   player.artist(), QString::number(player.duration(), 'f', 3),
                   QString::number(player.position(), 'f', 3), player.artworkURL(),
                   sourceOf(player).isBrowser ? QString("1,%1").arg(number) : QString(), player.pageURL(),
                   nameOf(player)});
}

} // namespace

MprisPlayers::MprisPlayers(Applications& applications) : m_applications(applications) {}

MprisPlayers::~MprisPlayers() = default;

QStringList MprisPlayers::running() {
    // Watching starts from the event loop, so the first call returns an empty list.
    if (!std::exchange(m_isWatching, true))
        QMetaObject::invokeMethod(
            this, [this] { watchBus(); }, Qt::QueuedConnection);
    QStringList bundleIDs;
    for (const auto& [number, player] : m_players)
        bundleIDs << sourceOf(*player).bundleID;
    bundleIDs.removeDuplicates();
    return bundleIDs;
}

void MprisPlayers::activate(const QString& bundleID) {
    const auto source = std::ranges::find(sources, bundleID, &Source::bundleID);
    // Where nothing was reported yet the number is 0, which no player has, as numbering starts at
    // 1.
    MprisPlayer* shown = source != sources.end() ? player(m_reported.value(source->application)) : nullptr;
    if (shown && shown->canRaise())
        shown->raise();
    else if (shown)
        m_applications.activate(shown->processID());
}

bool MprisPlayers::handles(const QString& application) const {
    return std::ranges::count(sources, application, &Source::application) > 0;
}

QCoro::Task<std::optional<QString>> MprisPlayers::answer(Script script) {
    if (script.request == pollRequest)
        co_return poll(script.application);
    command(script);
    co_return std::nullopt;
}

QCoro::Task<> MprisPlayers::watchBus() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return;
    // The dot is cut off because the wildcard stands for whole parts of a name. The bare name
    // matches too, but ownerChanged() turns it away.
    auto* watcher = new QDBusServiceWatcher(namePrefix.chopped(1).toString() + u'*', bus,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString& name, const QString&, const QString& owner) { ownerChanged(name, owner); });

    // The watcher is connected before the names are listed, so a player that starts in between is
    // not missed. One found both ways is no duplicate: ownerChanged() drops the earlier entry.
    const QPointer self(this);
    const QDBusPendingCall listing = bus.interface()->asyncCall("ListNames");
    const QDBusReply<QStringList> names = co_await listing;
    for (const QString& name : names.value()) {
        if (!name.startsWith(namePrefix))
            continue;
        const QDBusPendingCall lookup = bus.interface()->asyncCall("GetNameOwner", name);
        const QDBusReply<QString> owner = co_await lookup;
        if (self)
            ownerChanged(name, owner.value());
    }
}

void MprisPlayers::ownerChanged(const QString& name, const QString& owner) {
    // The old entry goes in any case: an empty owner means that the name was given up, and a new
    // owner gets a new number, so that an old number in m_reported leads to no player instead of a
    // wrong one.
    std::erase_if(m_players, [&](const auto& entry) { return entry.second->busName() == name; });
    // playerctld only mirrors another player.
    if (!owner.isEmpty() && name.startsWith(namePrefix) && programOf(name) != "playerctld")
        m_players[++m_lastNumber] = std::make_unique<MprisPlayer>(name, owner);
}

// Among equals the one that was shown last stays, so that pausing it does not hand the buttons to another.
QString MprisPlayers::poll(const QString& application) {
    const int shown = m_reported.value(application);
    // Ranks compare the state first, then whether the player was shown. Starting from a stopped,
    // shown one keeps stopped players out. If 3 was shown and both 3 and 5 are paused, 3 wins;
    // once 5 alone plays, 5 does.
    std::pair best{MprisPlayer::State::stopped, true};
    int chosen = 0;
    for (const auto& [number, player] : m_players) {
        if (sourceOf(*player).application != application)
            continue;
        player->keepFresh();
        if (const std::pair rank{player->state(), number == shown}; rank > best) {
            best = rank;
            chosen = number;
        }
    }
    // m_reported keeps its number here, so a command can still reach the player that was shown
    // last.
    if (chosen == 0)
        return "stopped";
    m_reported[application] = chosen;
    return recordOf(*player(chosen), chosen);
}

void MprisPlayers::command(const Script& script) {
    // Two arguments name a tab, whose number is the player's own. A request other than "playpause"
    // and "next track" then restarts the track.
    const bool isForTab = script.arguments.size() == 2;
    MprisPlayer* target =
        player(isForTab ? script.arguments[1].toInt() : m_reported.value(script.application));
    if (!target)
        return;
    if (script.request == "playpause")
        target->command("PlayPause");
    else if (script.request == "next track")
        target->command("Next");
    else if (isForTab)
        target->restart();
    else if (script.request == "previous track")
        target->command("Previous");
}

MprisPlayer* MprisPlayers::player(int number) const {
    // The pointer lasts only until ownerChanged() erases the entry, so it must not be kept across
    // a wait.
    const auto entry = m_players.find(number);
    return entry != m_players.end() ? entry->second.get() : nullptr;
}
