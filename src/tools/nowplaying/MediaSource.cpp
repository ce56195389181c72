/*
 * Looks up a player's names in one table, indexed by the number of its MediaSource, and words the
 * advice on letting scripts into a browser's pages.
 */
#include "tools/nowplaying/MediaSource.h"

namespace {

struct Names {
    const char* application;
    const char* bundleID;
    const char* shortName;
};

// The rows must stand in the order of the enum, since the lookups cast the source to an index. A
// row too many does not compile, but a missing one leaves null names, and two swapped ones give
// each player the other's bundle ID.
constexpr std::array<Names, MediaSources::all.size()> names{{
    {"Spotify", "com.spotify.client", "Spotify"},
    {"Music", "com.apple.Music", "Music"},
    {"Google Chrome", "com.google.Chrome", "Chrome"},
    {"Microsoft Edge", "com.microsoft.edgemac", "Edge"},
    {"Brave Browser", "com.brave.Browser", "Brave"},
    {"Safari", "com.apple.Safari", "Safari"},
}};

} // namespace

QString MediaSources::applicationName(MediaSource source) {
    return names[size_t(source)].application;
}

QString MediaSources::bundleID(MediaSource source) {
    return names[size_t(source)].bundleID;
}

QString MediaSources::shortName(MediaSource source) {
    return names[size_t(source)].shortName;
}

QString MediaSources::controlHint(MediaSource source) {
    if (source == MediaSource::safari)
        return "To control it from here: in Safari, turn on Develop › Allow JavaScript from Apple Events "
               "(Settings › Advanced › Show features for web developers adds the Develop menu).";
    return "To control it from here: in " + shortName(source) +
           ", turn on View › Developer › Allow JavaScript from Apple Events.";
}
