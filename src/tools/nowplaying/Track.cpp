/*
 * Turns a player's record into a Track and words it for display. parse() splits the text that a
 * poll script returns and fills the fields by position, with adjustments for browsers, whose
 * titles and artists come from web pages. The time of the poll is kept as fetchedAt, so
 * positionAt() can move a playing track on between polls without asking again.
 */
#include "tools/nowplaying/Track.h"

#include "core/Dates.h"
#include "core/JSONBits.h"
#include "core/Text.h"
#include "platform/MediaPlayers.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include <cmath>

namespace {

// Counts the fields 0 to 7, which must be there; a ninth, with the name of the player, may be
// absent.
constexpr qsizetype fieldCount = 8;

/// Players write numbers in their own locale.
double seconds(QString field) {
    // "215,4" is read as 215.4. Text that gives no finite number becomes 0, which for a duration
    // means that no end is known.
    const auto number = JSONBits::numberInText(Text::trimSpaces(field.replace(u',', u'.')).toStdString());
    return number && std::isfinite(*number) ? *number : 0;
}

} // namespace

std::optional<Track> Track::parse(const QString& record, MediaSource source, const QDateTime& now) {
    const QStringList fields = record.split(MediaPlayers::separator);
    // A bare "stopped" is a single field and so gives no track.
    if (fields.size() < fieldCount)
        return std::nullopt;
    const bool isBrowser = MediaSources::isBrowser(source);
    const QString artist = Text::trimSpacesAndBreaks(fields[2]);
    return Track{.source = source,
                 .title = isBrowser ? cleanTitle(fields[1]) : fields[1],
                 .artist = isBrowser && artist.isEmpty() ? MediaSources::shortName(source) : artist,
                 .duration = seconds(fields[3]),
                 .position = seconds(fields[4]),
                 .state = fields[0] == "playing"  ? State::playing
                          : fields[0] == "paused" ? State::paused
                                                  : State::unknown,
                 .artworkURL = Text::trimSpacesAndBreaks(fields[5]),
                 .tab = fields[6],
                 .pageURL = Text::trimSpacesAndBreaks(fields[7]),
                 .player =
                     source == MediaSource::music ? Text::trimSpacesAndBreaks(fields.value(8)) : QString(),
                 .fetchedAt = now};
}

QString Track::cleanTitle(QString title) {
    static const QRegularExpression count(R"(^\(\d+\) )", QRegularExpression::UseUnicodePropertiesOption);
    // capturedLength() is 0 without a match, and then nothing is removed. "(3) Song - YouTube"
    // ends up as "Song".
    title.remove(0, count.match(title).capturedLength());
    for (const QStringView suffix : {u" - YouTube Music", u" - YouTube", u" | Twitch", u" on Vimeo",
                                     u" | Listen online for free on SoundCloud"})
        if (title.endsWith(suffix))
            title.chop(suffix.size());
    return title;
}

QString Track::youTubeThumbnail(const QString& pageURL) {
    if (!pageURL.contains("youtube.com"))
        return {};
    // A page address ending in watch?v=abc&t=5 gives "abc". The value is decoded here and encoded
    // again below, so a slash in it does not start another step of the path.
    const QString video = QUrlQuery(QUrl(pageURL)).queryItemValue("v", QUrl::FullyDecoded);
    // Dots alone are a step in a path, however they are encoded.
    if (video.isEmpty() || video == "." || video == "..")
        return {};
    return "https://i.ytimg.com/vi/" + QString::fromLatin1(QUrl::toPercentEncoding(video)) + "/hqdefault.jpg";
}

QString Track::siteName() const {
    // An address with music.youtube.com contains youtube.com as well, so the longer one has to
    // come first.
    static constexpr std::pair<const char*, const char*> sites[] = {{"music.youtube.com", "YouTube Music"},
                                                                    {"youtube.com", "YouTube"},
                                                                    {"soundcloud.com", "SoundCloud"},
                                                                    {"vimeo.com", "Vimeo"},
                                                                    {"twitch.tv", "Twitch"}};
    if (MediaSources::isBrowser(source))
        for (const auto& [domain, name] : sites)
            if (pageURL.contains(domain))
                return name;
    return player.isEmpty() ? MediaSources::shortName(source) : player;
}

QString Track::subtitle() const {
    const QString text = artist + " · " + siteName();
    return MediaSources::isBrowser(source) ? text + " in " + MediaSources::shortName(source) : text;
}

// Counts on from the poll while playing, but not past the end: 238 s of 240, read 5 s ago, gives
// 240. When not playing, the time since the poll adds nothing.
double Track::positionAt(const QDateTime& now) const {
    return std::min(position + (isPlaying() ? Dates::secondsBetween(fetchedAt, now) : 0), duration);
}
