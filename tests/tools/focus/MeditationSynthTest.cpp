/*
 * Rendered samples are measured for loudness and pitch, and the player is checked against them.
 * The synth's tests pull samples straight from a new synth, while the player's tests read what
 * reaches a fake stream. One of them compares the two sample by sample, so a scene has to come out
 * the same each time it is rendered.
 */
#include "tools/focus/MeditationSynth.h"

#include "support/FakeSound.h"
#include "support/Testing.h"
#include "tools/focus/NoisePlayer.h"

#include <complex>
#include <numbers>

namespace {

constexpr int rate = 48000;

std::vector<float> render(SoundScene scene, int count) {
    MeditationSynth synth(rate);
    synth.setScene(scene);
    std::vector<float> samples(count);
    std::ranges::generate(samples, [&] { return synth.next(); });
    return samples;
}

float peak(std::span<const float> samples) {
    // The projection only ranks the samples: max returns the sample itself, which may be negative,
    // hence the outer abs. The span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// Correlates the samples with one frequency. A sine of amplitude A sums to about A * n / 2 there,
// so the factor 2 / n gives A back.
double amplitudeAt(std::span<const float> samples, double hertz) {
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); ++i)
        sum += double(samples[i]) * std::polar(1.0, 2 * std::numbers::pi * hertz * double(i) / rate);
    return 2 * std::abs(sum) / double(samples.size());
}

} // namespace

TEST(MeditationSynth, EverySceneKeepsSoundingAndNeverClips) {
    for (int scene = 0; scene < 5; ++scene) {
        const auto samples = render(SoundScene(scene), 40 * rate);
        EXPECT_LT(peak(samples), 1) << scene;
        EXPECT_GT(peak(std::span(samples).last(10 * rate)), 0.02) << scene;
    }
}

TEST(MeditationSynth, TheFirstBowlRingsWithItsPartials) {
    const auto samples = render(SoundScene::soundBath, rate * 2 / 5);
    // The test does not assume which bowl is struck first but takes the loudest pitch. 0.4 s of
    // sound separates pitches about 2.5 Hz apart, and these are at least 16 Hz apart.
    const std::array pitches{130.81, 146.83, 196.0, 220.0, 261.63};
    const double pitch =
        std::ranges::max(pitches, {}, [&](double hertz) { return amplitudeAt(samples, hertz); });
    // The struck amplitudes at 0.6, less the fade-in and 0.4 s of decay.
    EXPECT_NEAR(amplitudeAt(samples, pitch), 0.22, 0.01);
    EXPECT_NEAR(amplitudeAt(samples, 2.76 * pitch), 0.118, 0.01);
    // The bowl's partial lies at 2.76 times the pitch and not at the octave, where a plain
    // harmonic tone would show up.
    EXPECT_LT(amplitudeAt(samples, 2 * pitch), 0.005);
}

TEST(NoisePlayer, APauseFreezesTheSceneAndAnotherSceneCutsIt) {
    FakeSoundStream stream;
    NoisePlayer player(stream);
    player.play(SoundScene::chimes, 1);
    stream.take(1000);
    player.pause();
    player.play(SoundScene::chimes, 1);
    // After the pause, the stream has to go on at sample 1000 of an uninterrupted rendering,
    // neither restarting nor skipping.
    const auto unbroken = render(SoundScene::chimes, 2000);
    EXPECT_EQ(stream.take(1000), std::vector(unbroken.begin() + 1000, unbroken.end()));

    // An ambient note fades in slowly, and the echo is not back yet.
    player.play(SoundScene::ambient, 1);
    EXPECT_LT(peak(stream.take(100)), 0.001);
}

TEST(NoisePlayer, KeepsTheRateThatItBeganWith) {
    FakeSoundStream stream;
    stream.outputRate = 0;
    NoisePlayer player(stream);
    player.play(SoundScene::rain, 1);
    player.pause();
    // The player fell back to 44100 when the stream reported 0. A rate reported later must not
    // change it.
    stream.outputRate = 96000;
    player.play(SoundScene::rain, 1);
    EXPECT_EQ(stream.startedRate, 44100);
}
