/*
 * Asks the running players what they play, picks one track to show and passes commands back to its
 * player. A timer calls refresh(), which starts poll() unless one is under way; poll() gathers the
 * answers one player at a time, and apply() picks a track from them and starts loadArtwork(). The
 * coroutines hold a QPointer to the tool and look at it after each co_await, since the tool may be
 * gone by then.
 */
#include "tools/nowplaying/NowPlayingTool.h"

#include "core/Assign.h"
#include "core/Dates.h"
#include "core/Numbers.h"
#include "framework/AppleScript.h"
#include "platform/MediaPlayers.h"
#include "tools/nowplaying/Artwork.h"
#include "tools/nowplaying/PlayerScripts.h"

#include <QPointer>

namespace {

constexpr auto pollInterval = 1500ms;
/// What a player needs to carry out a command.
constexpr auto commandTime = 300ms;

// The lowest wins: playing, then a state that could not be told, then paused.
int rank(const Track& track) {
    return track.isPlaying() ? 0 : track.state == Track::State::unknown ? 1 : 2;
}

} // namespace

NowPlayingTool::NowPlayingTool(Clock& clock, AppleScript& appleScript, MediaPlayers& players,
                               AudioOutputs& outputs, HttpClient& http)
    : IslandTool("nowplaying", "Now Playing", "music.note", "Media"),
      m_clock(clock),
      m_appleScript(appleScript),
      m_players(players),
      m_audio(outputs),
      m_http(http),
      m_timer(clock.repeat(pollInterval, [this] { refresh(); })) {
    // clear() relies on this relay: it emits no changed() of its own, though the title and the
    // controls change with it.
    connect(this, &NowPlayingTool::artworkChanged, this, &IslandTool::changed);
    connect(&outputs, &AudioOutputs::changed, this, &NowPlayingTool::refreshOutputs);
    refresh();
}

std::optional<View> NowPlayingTool::compactView() const {
    return isPlaying() ? std::optional(View::of("NowPlaying/EqualizerBars", this)) : std::nullopt;
}

std::optional<IslandMood> NowPlayingTool::mood() const {
    return isPlaying() ? std::optional(IslandMood::grooving) : std::nullopt;
}

QString NowPlayingTool::currentOutputName() const {
    const auto device = std::ranges::find(m_outputs, m_currentOutput, &AudioOutputDevice::id);
    return device != m_outputs.end() ? device->name : "Output";
}

QString NowPlayingTool::hint() const {
    if (m_track)
        return MediaSources::controlHint(m_track->source);
    return "Play something in Spotify, VLC or Rhythmbox, "
           "or on YouTube in Chrome, Firefox, Edge or Brave, and it shows up here.";
}

QString NowPlayingTool::placeholderSymbol() const {
    return m_track && MediaSources::isBrowser(m_track->source) ? "play.rectangle.fill" : "music.note";
}

QVariantMap NowPlayingTool::progress(double time) const {
    const Track track = m_track.value_or(Track());
    const double position = track.positionAt(Dates::fromReferenceSeconds(time));
    const bool hasEnd = track.duration > 0;
    return {{"fraction", hasEnd ? position / track.duration : 0},
            {"position", clockText(position)},
            {"duration", hasEnd ? clockText(track.duration) : "Live"}};
}

void NowPlayingTool::refresh() {
    refreshOutputs();
    // The outputs are brought up to date even while a poll is under way, but a second poll would
    // run its scripts alongside the first.
    if (m_isRefreshing)
        return;
    const QStringList running = m_players.running();
    QList<MediaSource> sources;
    // Walks MediaSources::all rather than the running list, so the sources keep their ranking
    // order however the players are reported.
    for (const MediaSource source : MediaSources::all)
        if (running.contains(MediaSources::bundleID(source)))
            sources << source;
    if (sources.isEmpty())
        clear();
    else
        poll(sources);
}

void NowPlayingTool::refreshOutputs() {
    const bool listChanged = assign(m_outputs, m_audio.all());
    if (assign(m_currentOutput, m_audio.defaultOutput()) || listChanged)
        emit changed();
}

// Takes the list by value because the coroutine can outlive refresh(), whose own list is gone once
// that returns. A script that gives nothing is left out, and the other answers still count.
QCoro::Task<> NowPlayingTool::poll(QList<MediaSource> sources) {
    const QPointer self(this);
    m_isRefreshing = true;
    Results results;
    for (const MediaSource source : sources) {
        const Script script = PlayerScripts::pollScript(source);
        const std::optional<QString> record = co_await m_appleScript.run(script);
        if (!self)
            co_return;
        if (record)
            results.emplace_back(source, *record);
    }
    apply(results);
}

void NowPlayingTool::apply(const Results& results) {
    m_isRefreshing = false;
    QList<Track> tracks;
    for (const auto& [source, record] : results)
        if (const auto track = Track::parse(record, source, m_clock.now()))
            tracks << *track;
    if (tracks.isEmpty())
        return clear();

    // min_element returns the first of equals: with Spotify and Chrome both playing, Spotify is
    // shown, and with Spotify paused, Chrome is. The list must not be empty here.
    m_track = *std::ranges::min_element(tracks, {}, rank);
    loadArtwork(m_track->artworkURL.isEmpty() ? Track::youTubeThumbnail(m_track->pageURL)
                                              : m_track->artworkURL);
    emit changed();
}

void NowPlayingTool::clear() {
    // Without this, every refresh with nothing playing would signal a change.
    if (!m_track)
        return;
    m_track.reset();
    // Forgotten so that the same cover is loaded again when its track returns, and so that a load
    // still under way finds another address here and drops its result.
    m_lastArtworkURL.clear();
    setArtwork({});
}

QCoro::Task<> NowPlayingTool::loadArtwork(QString address) {
    // Polls bring the same address again and again; the cover is fetched when the address changes.
    if (!assign(m_lastArtworkURL, address))
        co_return;
    const QUrl url(address);
    if (!Artwork::isAddress(url))
        co_return setArtwork({});
    const QPointer self(this);
    const std::optional<QImage> artwork = co_await Artwork::load(m_http, url);
    // A cover that could not be fetched is not the old track's either.
    if (self && m_lastArtworkURL == address)
        setArtwork(artwork.value_or(QImage()));
}

void NowPlayingTool::setArtwork(const QImage& artwork) {
    m_artwork = artwork;
    emit artworkChanged();
}

void NowPlayingTool::send(const QString& command) {
    // This also ensures that m_track holds a value for the lines below.
    if (!isControllable())
        return;
    if (const auto script = PlayerScripts::controlScript(m_track->source, command, m_track->tab))
        control(*script);
}

QCoro::Task<> NowPlayingTool::control(Script script) {
    const QPointer self(this);
    co_await m_appleScript.run(script);
    if (self)
        m_refreshAfterCommand = m_clock.delay(commandTime, [this] { refresh(); });
}

void NowPlayingTool::openSource() {
    if (m_track)
        m_players.activate(MediaSources::bundleID(m_track->source));
}
