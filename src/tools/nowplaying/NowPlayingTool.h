/*
 * Holds the current track, its cover and the sound outputs, and derives from them what the page
 * shows. The text properties share the changed() signal, while the cover has artworkChanged(), as
 * it can arrive later than its track. Work that waits for a script or a download runs in private
 * QCoro tasks, which refresh(), send() and the result of a poll set going.
 */
#pragma once

#include "core/Clock.h"
#include "framework/IslandTool.h"
#include "platform/AudioOutputs.h"
#include "tools/nowplaying/Track.h"

#include <QImage>

class AppleScript;
class HttpClient;
class MediaPlayers;
// Declared is enough for control() to name it as a parameter here; the type must be complete where
// control() is defined.
struct Script;

/// Polls the running players for what they play, and sends them the transport commands.
class NowPlayingTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY changed)
    Q_PROPERTY(bool isControllable READ isControllable NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString siteName READ siteName NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(QString placeholderSymbol READ placeholderSymbol NOTIFY changed)
    Q_PROPERTY(QImage artwork READ artwork NOTIFY artworkChanged)

public:
    using Track = ::Track;

    NowPlayingTool(Clock& clock, AppleScript& appleScript, MediaPlayers& players, AudioOutputs& outputs,
                   HttpClient& http);

    std::optional<View> compactView() const override;
    std::optional<IslandMood> mood() const override;
    View expandedView() const override { return View::of("NowPlaying/NowPlayingView", this); }

    const std::optional<Track>& track() const { return m_track; }
    /// Null while there is none.
    const QImage& artwork() const { return m_artwork; }
    QString currentOutputName() const;

    bool isPlaying() const { return m_track && m_track->isPlaying(); }
    // A track can be shown and yet not be controllable: its state is unknown when the script in
    // its page failed.
    bool isControllable() const { return m_track && m_track->state != Track::State::unknown; }
    QString title() const { return m_track ? m_track->title : "Nothing playing"; }
    QString subtitle() const { return m_track ? m_track->subtitle() : QString(); }
    QString siteName() const { return m_track ? m_track->siteName() : QString(); }
    /// What the page says in place of the controls.
    QString hint() const;
    QString placeholderSymbol() const;
    /// The `fraction`, `position` and `duration` of the progress block, at a time in reference seconds.
    Q_INVOKABLE QVariantMap progress(double time) const;

    void refresh();
    /// "playpause", "next track" or "previous track".
    Q_INVOKABLE void send(const QString& command);
    /// Brings the track's application to the front.
    Q_INVOKABLE void openSource();

signals:
    void artworkChanged();

private:
    using Results = QList<std::pair<MediaSource, QString>>;

    void refreshOutputs();
    QCoro::Task<> poll(QList<MediaSource> sources);
    // Ends the poll: it clears m_isRefreshing even when no record can be parsed.
    void apply(const Results& results);
    void clear();
    QCoro::Task<> loadArtwork(QString address);
    void setArtwork(const QImage& artwork);
    QCoro::Task<> control(Script script);

    Clock& m_clock;
    AppleScript& m_appleScript;
    MediaPlayers& m_players;
    AudioOutputs& m_audio;
    HttpClient& m_http;

    std::optional<Track> m_track;
    QImage m_artwork;
    // The address last asked for, which may have no picture yet, or none at all. A load compares
    // it with its own address before it shows its result.
    QString m_lastArtworkURL;
    QList<AudioOutputDevice> m_outputs;
    quint32 m_currentOutput = 0;
    // True from the start of poll() until apply(), across the waits between, so that polls do not
    // overlap.
    bool m_isRefreshing = false;
    Clock::Timer m_timer;
    Clock::Timer m_refreshAfterCommand;
};
