#pragma once

#include <QStringList>

/// The applications that play music and video. What they play is asked, and commands are sent, by script.
class MediaPlayers {
public:
    /// The `request` of a script that asks for the track record. Any other is a transport command, whose
    /// `arguments` are, for a browser, the window's and the tab's number.
    static constexpr auto pollRequest = "poll";
    /// Between the eight fields of a track record: state, title, artist, duration, position, artwork address,
    /// tab reference and page address. A ninth, where the desktop knows it, is the player's own name.
    static constexpr auto separator = "|~|";

    virtual ~MediaPlayers() = default;

    /// Their bundle identifiers.
    virtual QStringList running() = 0;
    /// Brings one to the front.
    virtual void activate(const QString& bundleID) = 0;
};
