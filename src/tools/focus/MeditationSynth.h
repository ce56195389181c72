#pragma once

#include "tools/focus/SoundScene.h"

#include <array>
#include <atomic>
#include <span>
#include <vector>

/// Makes the ambiences sample by sample, the same way on every run. Only `setScene` may be called from
/// another thread than the rendering one; rendering neither locks nor allocates.
class MeditationSynth {
public:
    explicit MeditationSynth(double sampleRate);

    double sampleRate() const { return m_sampleRate; }
    void setScene(SoundScene scene) { m_scene.store(scene, std::memory_order_relaxed); }
    float next();

private:
    /// What is struck: its partials relative to the pitch, and the seconds in which they die away and fade
    /// in.
    struct Timbre {
        std::array<float, 4> ratios;
        std::array<float, 4> amps;
        std::array<float, 4> decays;
        float attack;
    };
    struct Partial {
        float freq = 0;
        float amp = 0;
        float phase = 0;
        float level = 0;
        float decay = 1;
    };
    struct Voice {
        std::array<Partial, 4> partials;
        float attackGain = 1;
        float attackStep = 0;
    };
    /// Lengths are in samples.
    struct Bird {
        int wait = 0;
        int notes = 0;
        int pos = 0;
        int length = 1;
        int gap = 0;
        float from = 0;
        float to = 0;
        float phase = 0;
    };

    float random();
    float pick(std::span<const float> pitches);
    int samples(float seconds) const { return int(seconds * m_sampleRate); }
    void advance(float& phase, float hertz) const;

    void scheduleEvent();
    void strike(float pitch, const Timbre& timbre);
    float tones();
    float pink();
    float stream();
    float bird();
    void startBirdPhrase();
    float withEcho(float dry);

    const float m_sampleRate;
    std::atomic<SoundScene> m_scene = SoundScene::soundBath;
    SoundScene m_activeScene = SoundScene::soundBath;

    std::array<Voice, 16> m_voices;
    size_t m_nextVoice = 0;
    /// Samples until the scene's next event.
    int m_countdown = 0;
    std::uint64_t m_seed = 0x9E3779B97F4A7C15;

    std::array<float, 7> m_pink{};
    float m_lowpass = 0;
    float m_swell = 0;
    Bird m_bird;

    std::vector<float> m_echo;
    size_t m_echoIndex = 0;
    float m_echoSoft = 0;
};
