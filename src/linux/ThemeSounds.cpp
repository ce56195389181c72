/*
 * Plays a named event sound by finding its file in the XDG data folders and handing it to a paplay
 * process. playEvent() returns at once; each player belongs to m_players and deletes itself on
 * finishing or after longestSound, whichever comes first.
 */
#include "linux/ThemeSounds.h"

#include "core/ChildProcess.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

/// A player that is still there after this long is waiting for a sound server that hangs.
constexpr auto longestSound = 15s;

/// The user's own replacement comes first; every theme falls back on "freedesktop".
QString fileFor(const QString& event) {
    for (const char* folder : {"sounds/__custom/", "sounds/freedesktop/stereo/"})
        for (const char* ending : {".disabled", ".oga", ".ogg", ".wav"}) {
            // Within a folder ".disabled" is looked for first, and finding it ends the search with
            // no file. So a user's marker in __custom silences an event even where the theme has a
            // sound for it.
            const QString path =
                QStandardPaths::locate(QStandardPaths::GenericDataLocation, folder + event + ending);
            if (!path.isEmpty())
                return path.endsWith(".disabled") ? QString() : path;
        }
    return {};
}

class Player final : public QProcess {
public:
    using QProcess::QProcess;

    ~Player() override {
        // Keeps the signals of the dying process from reaching anything while it is killed and
        // waited for.
        disconnect();
        kill();
        waitForFinished();
    }
};

} // namespace

// Names other than these two play nothing.
void ThemeSounds::play(const QString& name) {
    if (name == "Glass")
        playEvent("complete");
    else if (name == "Tink")
        playEvent("message");
}

void ThemeSounds::beep() {
    playEvent("bell");
}

void ThemeSounds::playEvent(const QString& event) {
    const QString file = fileFor(event);
    if (file.isEmpty())
        return;
    auto* player = new Player(&m_players);
    player->setStandardInputFile(QProcess::nullDevice());
    player->setStandardOutputFile(QProcess::nullDevice());
    player->setStandardErrorFile(QProcess::nullDevice());
    ChildProcess::endWithUs(*player);
    QObject::connect(player, &QProcess::finished, player, &QObject::deleteLater);
    // Also clears away a player that could not start, for which QProcess never emits finished.
    // With the player as its context, the timer does nothing once the player is gone.
    QTimer::singleShot(longestSound, player, &QObject::deleteLater);
    player->start("paplay", {"--client-name=Tavrin", "--property=media.role=event", file});
}
