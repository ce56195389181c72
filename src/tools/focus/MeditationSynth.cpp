/*
 * Computes ambient sound one sample at a time, without recordings. Each sample first takes over a
 * changed scene, then strikes a new tone if its countdown has run out, and adds up the ringing
 * tones, the scene's noise and an echo. Tones are sums of decaying sine waves held in a fixed set
 * of voices that are reused in turn. Filters, phases and the random seed carry over from one
 * sample to the next, so the samples must be computed in order.
 */
#include "tools/focus/MeditationSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float twoPi = 2 * pi;
constexpr double echoSeconds = 0.42;
// A voice is skipped once all its partials are below this, 80 dB under their start. The lower
// limit of 100 dB skips single partials of a voice that still sounds.
constexpr float silentVoiceLevel = 0.0001f;
constexpr float silentPartialLevel = 0.00001f;

constexpr std::array bowlPitches{130.81f, 146.83f, 196.0f, 220.0f, 261.63f};
constexpr std::array notePitches{261.63f, 293.66f, 329.63f, 392.0f, 440.0f, 523.25f, 587.33f, 659.25f};
constexpr std::array chimePitches{1046.5f, 1174.66f, 1318.51f, 1567.98f, 1760.0f, 2093.0f};

} // namespace

MeditationSynth::MeditationSynth(double sampleRate)
    : m_sampleRate(float(sampleRate)),
      m_bird{.wait = samples(2)},
      m_echo(std::max<size_t>(1, size_t(echoSeconds * sampleRate))) {}

float MeditationSynth::next() {
    // Another thread may change the scene at any time. Relaxed order is enough, as no other data
    // depends on this value, and reading it once keeps the whole sample in one scene.
    if (const SoundScene scene = m_scene.load(std::memory_order_relaxed); scene != m_activeScene) {
        m_activeScene = scene;
        for (Voice& voice : m_voices)
            for (Partial& partial : voice.partials)
                partial.level = 0;
        // The new scene's first event comes with this very sample. The echo isn't cleared, so the
        // old scene fades out in it.
        m_countdown = 0;
    }
    if (m_countdown <= 0)
        scheduleEvent();
    else
        --m_countdown;

    float dry = tones();
    if (m_activeScene == SoundScene::nature) {
        // Computed on its own line because both sounds draw random numbers, and C++ doesn't fix
        // the order in which the operands of a sum are evaluated.
        const float water = stream();
        dry += water + bird();
    } else if (m_activeScene == SoundScene::rain) {
        // A simple low-pass filter: the smaller the factor, the duller the noise. The stream uses
        // the same state with 0.06.
        m_lowpass += (pink() - m_lowpass) * 0.3f;
        dry += m_lowpass * 0.22f;
    }
    return withEcho(dry);
}

// An xorshift generator, giving 0 to 0.999999. The seed must not be zero, since shifting and XOR
// would leave it zero for good.
float MeditationSynth::random() {
    m_seed ^= m_seed << 13;
    m_seed ^= m_seed >> 7;
    m_seed ^= m_seed << 17;
    return float(m_seed % 1'000'000) / 1'000'000;
}

float MeditationSynth::pick(std::span<const float> pitches) {
    // With five pitches, 0.5 gives index 2. The `min` guards against a product rounded up to the
    // size; the list must not be empty.
    return pitches[std::min(pitches.size() - 1, size_t(float(pitches.size()) * random()))];
}

void MeditationSynth::advance(float& phase, float hertz) const {
    phase += hertz * twoPi / m_sampleRate;
    // Taking off one turn is enough while the frequency is below the sample rate. A small phase
    // also keeps the sine precise.
    if (phase > twoPi)
        phase -= twoPi;
}

// Strikes what the scene calls for and sets the wait until the next event. Each case must set the
// countdown, or the next sample would strike again.
void MeditationSynth::scheduleEvent() {
    static constexpr Timbre bowl{{1, 2.76f, 5.4f, 8.93f}, {0.42f, 0.24f, 0.11f, 0.05f}, {14, 9, 5, 3}, 0.03f};
    static constexpr Timbre note{{1, 2, 3, 0.5f}, {0.3f, 0.07f, 0.025f, 0.1f}, {9, 6, 4, 10}, 2.2f};
    static constexpr Timbre drop{{1, 1.5f, 1, 1}, {0.035f, 0.012f, 0, 0}, {0.04f, 0.03f, 0.01f, 0.01f}, 0};
    static constexpr Timbre chime{
        {1, 2.4f, 5.95f, 1.003f}, {0.14f, 0.05f, 0.02f, 0.09f}, {3.5f, 2, 1, 3.5f}, 0};

    switch (m_activeScene) {
    case SoundScene::soundBath:
        strike(pick(bowlPitches), bowl);
        m_countdown = samples(5 + 4 * random());
        break;
    case SoundScene::nature:
        // Nothing is struck here: the water is continuous and the bird keeps its own wait.
        m_countdown = samples(1);
        break;
    case SoundScene::ambient:
        strike(pick(notePitches), note);
        m_countdown = samples(1.8f + 1.8f * random());
        break;
    case SoundScene::rain:
        strike(1800 + 2700 * random(), drop);
        m_countdown = samples(0.01f + 0.06f * random());
        break;
    case SoundScene::chimes:
        strike(pick(chimePitches), chime);
        // Three in four chimes follow after 0.15 to 0.7 seconds, the rest after 2.5 to 5, which
        // makes clusters with pauses.
        m_countdown = samples(random() < 0.75f ? 0.15f + 0.55f * random() : 2.5f + 2.5f * random());
        break;
    }
}

void MeditationSynth::strike(float pitch, const Timbre& timbre) {
    // Voices are taken in turn, so a strike replaces the oldest one even if it still rings.
    Voice& voice = m_voices[m_nextVoice];
    m_nextVoice = (m_nextVoice + 1) % m_voices.size();

    for (size_t k = 0; k < voice.partials.size(); ++k) {
        // The level is multiplied by `decay` once per sample, and after this many samples it is
        // 0.001, which is -60 dB. Nine seconds at 48 kHz are 432000 samples.
        const float samplesToFall60dB = std::max(timbre.decays[k] * m_sampleRate, 1.0f);
        voice.partials[k] = {.freq = timbre.ratios[k] * pitch,
                             .amp = timbre.amps[k],
                             .phase = random() * twoPi,
                             .level = timbre.amps[k] > 0 ? 1.0f : 0.0f,
                             .decay = std::pow(0.001f, 1 / samplesToFall60dB)};
    }
    // An attack of 2.2 seconds at 48 kHz adds 1/105600 per sample. A very short one starts at full
    // gain, which also avoids dividing by zero.
    const bool fadesIn = timbre.attack > 0.001f;
    voice.attackGain = fadesIn ? 0 : 1;
    voice.attackStep = fadesIn ? 1 / (timbre.attack * m_sampleRate) : 0;
}

float MeditationSynth::tones() {
    float sum = 0;
    for (Voice& voice : m_voices) {
        if (std::ranges::all_of(voice.partials, [](const Partial& p) { return p.level < silentVoiceLevel; }))
            continue;
        // The stored gain keeps growing after the attack, so it is capped where it is used.
        const float gain = std::min(voice.attackGain, 1.0f);
        voice.attackGain += voice.attackStep;
        for (Partial& partial : voice.partials) {
            if (partial.level < silentPartialLevel)
                continue;
            sum += partial.level * partial.amp * gain * std::sin(partial.phase);
            advance(partial.phase, partial.freq);
            partial.level *= partial.decay;
        }
    }
    return sum;
}

// Paul Kellet's refined pink-noise filter.
float MeditationSynth::pink() {
    const float white = 2 * random() - 1;
    auto& b = m_pink;
    b[0] = 0.99886f * b[0] + white * 0.0555179f;
    b[1] = 0.99332f * b[1] + white * 0.0750759f;
    b[2] = 0.96900f * b[2] + white * 0.1538520f;
    b[3] = 0.86650f * b[3] + white * 0.3104856f;
    b[4] = 0.55000f * b[4] + white * 0.5329522f;
    b[5] = -0.7616f * b[5] - white * 0.0168980f;
    // `b[6]` still holds the previous sample's share here, so it may be renewed only after the
    // sum.
    const float output = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + white * 0.5362f;
    b[6] = white * 0.115926f;
    return output * 0.11f;
}

float MeditationSynth::stream() {
    // The swell takes about 14 seconds a turn and moves the loudness between 0.3 and 1 of its full
    // value.
    advance(m_swell, 0.07f);
    m_lowpass += (pink() - m_lowpass) * 0.06f;
    return m_lowpass * (0.65f + 0.35f * std::sin(m_swell)) * 0.9f;
}

// Passes through three states: waiting between phrases, pausing between notes, and sounding a
// note. The first two give silence.
float MeditationSynth::bird() {
    Bird& b = m_bird;
    if (b.notes < 1) {
        if (--b.wait <= 0)
            startBirdPhrase();
        return 0;
    }
    if (b.gap > 0) {
        --b.gap;
        return 0;
    }

    const float progress = float(b.pos) / float(b.length);
    // The pitch glides from `from` to `to`, with a vibrato of up to 120 Hz either way.
    advance(b.phase, b.from + (b.to - b.from) * progress + 120 * std::sin(0.02f * float(b.pos)));
    if (++b.pos >= b.length) {
        // Prepares the next note with a new pitch but the phrase's length. The last sample below
        // still uses the old `progress`, so the note ends as quietly as it began.
        b.pos = 0;
        --b.notes;
        b.gap = samples(0.04f + 0.05f * random());
        b.from = 2200 + 1200 * random();
        b.to = b.from * (0.8f + 0.6f * random());
    }
    return std::sin(progress * pi) * std::sin(b.phase) * 0.045f;
}

void MeditationSynth::startBirdPhrase() {
    Bird& b = m_bird;
    // Two to five notes, since the cast cuts 4 * random() to 0 to 3.
    b.notes = 2 + int(4 * random());
    b.length = std::max(1, samples(0.06f + 0.06f * random()));
    b.pos = 0;
    b.gap = 0;
    b.from = 2200 + 1000 * random();
    b.to = b.from * (1.1f + 0.4f * random());
    // Counted down only once the notes are used up, so it is the silence after this phrase.
    b.wait = samples(3 + 5 * random());
}

float MeditationSynth::withEcho(float dry) {
    // The slot holds what was written one buffer length ago, so it must be read before it is
    // overwritten.
    const float delayed = m_echo[m_echoIndex];
    m_echoSoft += (delayed - m_echoSoft) * 0.3f;
    // Each repeat returns at 0.38 of its level, and duller through the filter. The factor has to
    // stay below 1, or the echo would grow instead of dying away.
    m_echo[m_echoIndex] = m_echoSoft * 0.38f + dry;
    m_echoIndex = (m_echoIndex + 1) % m_echo.size();
    return (dry + delayed * 0.35f) * 0.6f;
}
