#pragma once

#include "tools/nowplaying/MediaSource.h"

#include <QDateTime>

#include <optional>

/// One playback as a poll found it. Times are in seconds.
struct Track {
    /// A media tab whose page does not answer is `unknown`.
    enum class State { playing, paused, unknown };

    MediaSource source = MediaSource::music;
    QString title;
    QString artist;
    /// 0 when the player gives none.
    double duration = 0;
    double position = 0;
    State state = State::unknown;
    QString artworkURL;
    /// For a browser, the window's and the tab's number with a comma between them.
    QString tab;
    QString pageURL;
    /// The name that a player other than Spotify and the browsers gives itself; empty when it gives none.
    QString player;
    QDateTime fetchedAt;

    /// None for anything with fewer than eight fields. A ninth names the player.
    static std::optional<Track> parse(const QString& record, MediaSource source, const QDateTime& now);
    /// A tab's title without its count of notifications and its site's suffix.
    static QString cleanTitle(QString title);
    /// Empty unless the page is a YouTube video.
    static QString youTubeThumbnail(const QString& pageURL);

    bool isPlaying() const { return state == State::playing; }
    /// The site where it is known, else the player or the browser.
    QString siteName() const;
    QString subtitle() const;
    /// The position as it has run on since the poll; never past the duration.
    double positionAt(const QDateTime& now) const;

    bool operator==(const Track&) const = default;
};
