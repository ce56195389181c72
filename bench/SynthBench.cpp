/*
 * Measures how many times faster than real time the synthesiser makes a minute of sound in each
 * scene.
 */
#include "Report.h"
#include "tools/focus/MeditationSynth.h"

#include <gtest/gtest.h>

TEST(Synth, Scenes) {
    constexpr int rate = 48000;
    constexpr int seconds = 60;
    const std::array names{"sound bath", "nature", "ambient", "rain", "wind chimes"};
    for (size_t scene = 0; scene < names.size(); ++scene) {
        MeditationSynth synth(rate);
        // The names above must keep the order of SoundScene, as the index is cast to it.
        synth.setScene(SoundScene(scene));
        const double milliseconds = Report::milliseconds(3, [&] {
            for (int i = 0; i < seconds * rate; ++i)
                synth.next();
        });
        const std::string what = std::string("Synthesiser against real time, ") + names[scene];
        // A minute made in 600 ms gives 60,000 / 600 = 100.
        Report::atLeast(what.c_str(), seconds * 1000 / milliseconds, 50, "×");
    }
}
