/*
 * Takes the place of system sounds, the sound stream, the audio outputs and the media players,
 * without making a sound. Most requests are simply logged or stored. The stream keeps the render
 * function it is started with, and a test draws samples from it by hand, in place of an audio
 * device.
 */
#pragma once

#include "platform/AudioOutputs.h"
#include "platform/MediaPlayers.h"
#include "platform/SoundStream.h"
#include "platform/SystemSounds.h"

#include <QStringList>

// The sound services, recording what they are asked.

struct FakeSounds final : SystemSounds {
    void play(const QString& name) override { played << name; }
    void beep() override { ++beeps; }

    QStringList played;
    int beeps = 0;
};

struct FakeSoundStream final : SoundStream {
    double sampleRate() const override { return outputRate; }
    // Nothing is rendered here. The source is kept until `pause` drops it, and its presence is
    // what `isPlaying` reports.
    void start(double rate, Render source) override {
        startedRate = rate;
        render = std::move(source);
    }
    void pause() override { render = nullptr; }
    void setVolume(float value) override { volume = value; }

    bool isPlaying() const { return bool(render); }
    // Calls the source at once, on the caller's thread. Use it only after `start` and before
    // `pause`, as there is no source to call otherwise. The samples begin as zeros, so one that
    // the source leaves alone stays 0.
    std::vector<float> take(size_t count) const {
        std::vector<float> samples(count);
        render(samples);
        return samples;
    }

    double outputRate = 48000;
    double startedRate = 0;
    float volume = 1;
    Render render;
};

struct FakeAudioOutputs final : AudioOutputs {
    QList<AudioOutputDevice> all() override { return devices; }
    quint32 defaultOutput() const override { return current; }
    // The ID is taken as it is, even if no entry of `devices` has it.
    void setDefaultOutput(quint32 id) override { current = id; }

    QList<AudioOutputDevice> devices;
    quint32 current = 0;
};

struct FakePlayers final : MediaPlayers {
    QStringList running() override { return bundleIDs; }
    void activate(const QString& bundleID) override { activated << bundleID; }

    QStringList bundleIDs;
    QStringList activated;
};
