/*
 * Turns raw records into tracks and checks the tidying on the way; parsed() joins the fields with
 * the separator and needs a track to result. What is cleaned depends on the source: a title from a
 * browser loses its count and site name, while one from a player is kept.
 */
#include "tools/nowplaying/Track.h"

#include "support/Testing.h"

namespace {

Track parsed(const QStringList& fields, MediaSource source) {
    return Track::parse(fields.join("|~|"), source, at("2026-03-10 09:00")).value();
}

} // namespace

TEST(Track, ARecordNeedsEightFieldsAndIsTidiedBySource) {
    EXPECT_FALSE(Track::parse("stopped", MediaSource::music, {}));
    // A decimal comma is read as 7.5, the ninth field is the player's name with its blanks
    // trimmed, and the tenth is ignored.
    const Track song =
        parsed({"playing", "(2) Song - YouTube", " Ada\n", "7,5", "2.25", "", "", "", " mpv\n", "more"},
               MediaSource::music);
    EXPECT_EQ(song, (Track{.title = "(2) Song - YouTube",
                           .artist = "Ada",
                           .duration = 7.5,
                           .position = 2.25,
                           .state = Track::State::playing,
                           .player = "mpv",
                           .fetchedAt = at("2026-03-10 09:00")}));
    EXPECT_EQ(song.subtitle(), "Ada · mpv");
    EXPECT_EQ(parsed({"paused", "Song", "Ada", "1", "0", "", "", ""}, MediaSource::music).siteName(),
              "Music");
    EXPECT_EQ(
        parsed({"paused", "Song", "Ada", "1", "0", "", "", "", "spotify"}, MediaSource::spotify).subtitle(),
        "Ada · Spotify");

    // States are matched by exact case, so "Playing" is unknown. The blank artist gives way to the
    // browser's name, and the site comes from the page address.
    const Track tab = parsed({"Playing", "(2) Song - YouTube", " ", "0", "0", "", "2,5",
                              "https://music.youtube.com/watch?v=a\n", "Chromium"},
                             MediaSource::chrome);
    EXPECT_EQ(tab.state, Track::State::unknown);
    EXPECT_EQ(tab.title, "Song");
    EXPECT_EQ(tab.subtitle(), "Chrome · YouTube Music in Chrome");
}

TEST(Track, ADurationThatIsNoFiniteNumberIsZero) {
    // Qt's number parsing accepts "inf" and "nan", and 1e999 exceeds the range of a double, so
    // parsing alone does not ensure a finite length.
    const std::pair<QString, double> cases[] = {{" 12 ", 12}, {"12 s", 0}, {"", 0},
                                                {"inf", 0},   {"nan", 0},  {"1e999", 0}};
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(parsed({"paused", "", "", text, "", "", "", ""}, MediaSource::music).duration, seconds)
            << qPrintable(text);
}

TEST(Track, TitlesLoseOneCountAndEachSuffixOnce) {
    // Just one leading count goes, and a repeated suffix goes once; two different suffixes can
    // both go, as in the last case.
    const std::pair<QString, QString> cases[] = {{"(2) (3) Song - YouTube Music", "(3) Song"},
                                                 {"Song - YouTube - YouTube", "Song - YouTube"},
                                                 {"Song (2) on Vimeo | Twitch", "Song (2)"}};
    for (const auto& [title, clean] : cases)
        EXPECT_EQ(Track::cleanTitle(title), clean);
}

TEST(Track, AVideosNameCannotLeaveItsPlaceInTheThumbnailsPath) {
    // The first v counts. Slashes are encoded so that they stay within one path segment, but
    // encoding leaves ".." as it is, so that name gives no thumbnail.
    const std::pair<QString, QString> cases[] = {
        {"https://www.youtube.com/watch?t=1&v=a_B-1&v=other", "https://i.ytimg.com/vi/a_B-1/hqdefault.jpg"},
        {"https://www.youtube.com/watch?v=../x%3Fy%23", "https://i.ytimg.com/vi/..%2Fx%3Fy%23/hqdefault.jpg"},
        {"https://www.youtube.com/watch?v=..", ""},
        {"https://www.youtube.com/feed", ""},
        {"https://soundcloud.com/a?v=1", ""}};
    for (const auto& [page, thumbnail] : cases)
        EXPECT_EQ(Track::youTubeThumbnail(page), thumbnail);
}
