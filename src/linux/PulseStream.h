#pragma once

#include "linux/PulseConnection.h"
#include "platform/SoundStream.h"

#include <atomic>

class PulseOutputs;
struct pa_stream;

/// A playback stream that exists on the sound server only while it plays, and is rendered on the connection's
/// thread.
class PulseStream final : public SoundStream, private PulseConnection::Client {
public:
    PulseStream(PulseConnection& pulse, const PulseOutputs& outputs) : m_pulse(pulse), m_outputs(outputs) {}
    ~PulseStream() override { pause(); }

    double sampleRate() const override;
    void start(double sampleRate, Render render) override;
    void pause() override;
    void setVolume(float volume) override { m_volume = volume; }

private:
    void connected(pa_context& context) override;
    void disconnected() override;
    void write(size_t wantedBytes);
    void applyVolume(std::span<float> samples);

    PulseConnection& m_pulse;
    const PulseOutputs& m_outputs;
    std::atomic<float> m_volume = 1;

    // These need the connection's lock.
    Render m_render;
    unsigned m_sampleRate = 0;
    pa_stream* m_stream = nullptr;
    float m_gain = 0;
};
