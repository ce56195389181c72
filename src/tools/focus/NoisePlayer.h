#pragma once

#include "tools/focus/SoundScene.h"

#include <memory>

class MeditationSynth;
class SoundStream;

/// Plays the synthesiser, which is built on first use and keeps its ringing notes across a pause.
class NoisePlayer {
public:
    explicit NoisePlayer(SoundStream& stream);
    ~NoisePlayer();

    void play(SoundScene scene, float volume);
    void pause();
    void setVolume(float volume);

private:
    SoundStream& m_stream;
    std::unique_ptr<MeditationSynth> m_synth;
};
