#pragma once

#include <QString>

#include <array>

/// The players that are polled, in the order in which they are asked and ranked.
enum class MediaSource { spotify, music, chrome, edge, brave, safari };

namespace MediaSources {

inline constexpr std::array all{MediaSource::spotify, MediaSource::music, MediaSource::chrome,
                                MediaSource::edge,    MediaSource::brave, MediaSource::safari};

constexpr bool isBrowser(MediaSource source) {
    return source >= MediaSource::chrome;
}

/// As scripts address it.
QString applicationName(MediaSource source);
QString bundleID(MediaSource source);
QString shortName(MediaSource source);
/// The advice for a page that does not answer.
QString controlHint(MediaSource source);

} // namespace MediaSources
