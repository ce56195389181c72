/*
 * Plays the samples of a render callback as a mono float stream on the shared connection. start()
 * stores the callback and joins; connected() then creates the stream, write() fills it as the
 * server asks for data, and disconnected() closes it. Since the connection calls connected() again
 * after a loss, playback resumes without the caller's help.
 */
#include "linux/PulseStream.h"

#include "linux/PulseOutputs.h"

#include <pulse/pulseaudio.h>

namespace {

/// Short enough for a new scene or volume to be heard at once, long enough for a busy machine.
constexpr pa_usec_t latency = 150 * PA_USEC_PER_MSEC;
/// The gain glides to a new volume within a few milliseconds, since a jump would click.
constexpr float largestGainStep = 0.002f;

} // namespace

double PulseStream::sampleRate() const {
    return m_outputs.sampleRate();
}

void PulseStream::start(double sampleRate, Render render) {
    const std::scoped_lock lock(m_pulse);
    // A stream that is already started keeps its callback and rate until pause().
    if (m_render)
        return;
    // Both must be set before join(), which may call connected() at once.
    m_render = std::move(render);
    m_sampleRate = unsigned(sampleRate);
    m_pulse.join(*this);
}

void PulseStream::pause() {
    const std::scoped_lock lock(m_pulse);
    // leave() does not call disconnected(), so the stream is closed here. The callback goes last,
    // when write() can no longer call it.
    m_pulse.leave(*this);
    disconnected();
    m_render = nullptr;
}

void PulseStream::connected(pa_context& context) {
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, m_sampleRate, 1};
    m_stream = pa_stream_new(&context, "Sounds", &format, nullptr);
    if (!m_stream)
        return;
    // Each new stream fades in: from 0 to full volume takes 1 / 0.002 = 500 samples, about 10 ms
    // at 48 kHz.
    m_gain = 0;

    const auto stateChanged = [](pa_stream* stream, void* self) {
        // A failed stream is not replaced alone; the whole connection is made anew.
        if (pa_stream_get_state(stream) == PA_STREAM_FAILED)
            static_cast<PulseStream*>(self)->m_pulse.retry();
    };
    pa_stream_set_state_callback(m_stream, stateChanged, this);
    pa_stream_set_write_callback(
        m_stream, [](pa_stream*, size_t bytes, void* self) { static_cast<PulseStream*>(self)->write(bytes); },
        this);

    constexpr uint32_t any = UINT32_MAX;
    // Only the target length is set, the rest is left to the server. At 48 kHz it is 48000 * 4 *
    // 0.15 = 28800 bytes.
    const pa_buffer_attr buffer{any, uint32_t(pa_usec_to_bytes(latency, &format)), any, any, any};
    pa_stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr);
}

void PulseStream::disconnected() {
    pa_stream* stream = std::exchange(m_stream, nullptr);
    if (!stream)
        return;
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    // A stream that the server has not confirmed yet can be closed only once it has.
    const auto close = [](pa_stream* closing, void*) {
        if (pa_stream_get_state(closing) == PA_STREAM_READY)
            pa_stream_disconnect(closing);
    };
    // The new callback gets no pointer to this object, which may be gone when the server confirms.
    pa_stream_set_state_callback(stream, close, nullptr);
    close(stream, nullptr);
    pa_stream_unref(stream);
}

void PulseStream::write(size_t wantedBytes) {
    while (wantedBytes >= sizeof(float)) {
        void* block = nullptr;
        size_t bytes = wantedBytes;
        if (pa_stream_begin_write(m_stream, &block, &bytes) < 0 || !block)
            return;
        // The block may be smaller or larger than wanted, hence the minimum and the loop. Ten
        // wanted bytes give two samples, and the two bytes left over end the loop.
        const std::span samples(static_cast<float*>(block), std::min(bytes, wantedBytes) / sizeof(float));
        m_render(samples);
        applyVolume(samples);
        if (pa_stream_write(m_stream, block, samples.size_bytes(), nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        wantedBytes -= samples.size_bytes();
    }
}

void PulseStream::applyVolume(std::span<float> samples) {
    // Read once, so that the whole block glides towards one volume.
    const float volume = m_volume;
    for (float& sample : samples) {
        m_gain += std::clamp(volume - m_gain, -largestGainStep, largestGainStep);
        sample *= m_gain;
    }
}
