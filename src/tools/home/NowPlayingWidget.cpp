/*
 * Describes the current track as a `PlayerPiece` map, with more in it the larger the cell, or says
 * that nothing plays.
 */
#include "core/Numbers.h"
#include "tools/home/Widgets.h"
#include "tools/nowplaying/NowPlayingTool.h"

using namespace WidgetContent;

QVariantMap NowPlayingWidget::content(const NowPlayingTool& tool, WidgetSize size, const QDateTime& now) {
    if (!tool.track())
        return empty("Nothing playing", "Play something in Spotify, VLC or YouTube.");

    const Track& track = *tool.track();
    const bool namesArtist = size == WidgetSize::medium;
    // A medium cell has the artist in the title, as "Title · Artist"; with no artist the separator
    // is left out too.
    const bool joins = namesArtist && !track.artist.isEmpty();
    const double position = track.positionAt(now);
    // `hasProgress` is false for a track of no duration, where the quotient under `progress` means
    // nothing. `HomeWidgetModel::tickSeconds` reads `isPlaying` and `hasProgress` by these names.
    return {{"form", "PlayerPiece"},
            {"meta", track.siteName()},
            {"isLarge", size == WidgetSize::large},
            {"artwork", tool.artwork()},
            {"namesArtist", namesArtist},
            {"title", oneLine(joins ? track.title + " · " + track.artist : track.title)},
            {"artist", namesArtist ? QString() : oneLine(track.artist)},
            {"hasProgress", size != WidgetSize::small && track.duration > 0},
            {"progress",
             bar(clockText(position), clockText(track.duration), position / track.duration, Qt::white, 36)},
            {"output", "Output: " + tool.currentOutputName()},
            {"skips", size != WidgetSize::small},
            {"isPlaying", track.isPlaying()},
            {"isKnown", tool.isControllable()}};
}
