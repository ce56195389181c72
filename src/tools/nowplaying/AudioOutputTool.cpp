/*
 * Keeps a copy of the sound outputs and of the default one, and offers it to QML as rows. start()
 * sets a repeating timer that calls refresh(), which emits changed() when the copy has changed.
 * The timer doubles as the sign that the page is shown: without it, news from AudioOutputs is
 * ignored.
 */
#include "tools/nowplaying/AudioOutputTool.h"

#include "core/Assign.h"

namespace {

constexpr auto refreshInterval = 2s;

} // namespace

AudioOutputTool::AudioOutputTool(Clock& clock, AudioOutputs& outputs)
    : IslandTool("audiooutput", "Audio output", "speaker.wave.2", "Media"), m_clock(clock), m_audio(outputs) {
    // The sound server confirms a switch a moment after it is asked.
    connect(&outputs, &AudioOutputs::changed, this, [this] {
        if (m_timer)
            refresh();
    });
}

QVariantList AudioOutputTool::rows() const {
    QVariantList rows;
    for (const AudioOutputDevice& device : m_outputs)
        rows << QVariantMap{{"id", device.id},
                            {"name", device.name},
                            {"symbol", symbolFor(device.name)},
                            {"isCurrent", device.id == m_current}};
    return rows;
}

QString AudioOutputTool::symbolFor(const QString& name) {
    const auto mentions = [&](std::initializer_list<const char*> words) {
        return std::ranges::any_of(
            words, [&](const char* word) { return name.contains(word, Qt::CaseInsensitive); });
    };
    if (mentions({"airpods", "headphone", "buds"}))
        return "airpods";
    // The first match wins, so "HDMI Speaker" gets the display symbol although it mentions a
    // speaker too.
    if (mentions({"display", "hdmi", "monitor"}))
        return "display";
    return mentions({"macbook", "built-in", "speaker"}) ? "laptopcomputer" : "hifispeaker";
}

void AudioOutputTool::refresh() {
    const bool listChanged = assign(m_outputs, m_audio.all());
    // The assignment stands to the left of || so that it runs even when the list has changed; the
    // other way round, m_current would stay stale.
    if (assign(m_current, m_audio.defaultOutput()) || listChanged)
        emit changed();
}

void AudioOutputTool::start() {
    if (!m_timer)
        m_timer = m_clock.repeat(refreshInterval, [this] { refresh(); });
}

void AudioOutputTool::select(quint32 id) {
    m_audio.setDefaultOutput(id);
    refresh();
}
