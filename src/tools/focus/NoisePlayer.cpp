/*
 * Feeds the synthesiser's samples to the sound stream, and passes pause and volume straight
 * through to it.
 */
#include "tools/focus/NoisePlayer.h"

#include "platform/SoundStream.h"
#include "tools/focus/MeditationSynth.h"

namespace {

constexpr double fallbackSampleRate = 44100;

} // namespace

NoisePlayer::NoisePlayer(SoundStream& stream) : m_stream(stream) {}

// The stream's callback holds a reference to the synthesiser, which is destroyed with the members
// after this body, so the stream is paused first.
NoisePlayer::~NoisePlayer() {
    pause();
}

void NoisePlayer::play(SoundScene scene, float volume) {
    if (!m_synth) {
        const double rate = m_stream.sampleRate();
        m_synth = std::make_unique<MeditationSynth>(rate > 0 ? rate : fallbackSampleRate);
    }
    m_synth->setScene(scene);
    setVolume(volume);
    m_stream.start(m_synth->sampleRate(), [&synth = *m_synth](std::span<float> samples) {
        for (float& sample : samples)
            sample = synth.next();
    });
}

void NoisePlayer::pause() {
    m_stream.pause();
}

void NoisePlayer::setVolume(float volume) {
    m_stream.setVolume(volume);
}
