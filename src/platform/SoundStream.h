#pragma once

#include <functional>
#include <span>

/// One mono stream of live sound to the default output. Where there is no output it is silent until there is.
class SoundStream {
public:
    /// Fills a block of samples. Runs on the stream's own thread, so it must neither wait nor allocate.
    using Render = std::function<void(std::span<float>)>;

    virtual ~SoundStream() = default;

    /// Of the default output; 0 when it is not known.
    virtual double sampleRate() const = 0;
    /// Does nothing while the stream runs.
    virtual void start(double sampleRate, Render render) = 0;
    /// Once this returns, the render function is not called again.
    virtual void pause() = 0;
    /// From 0 to 1.
    virtual void setVolume(float volume) = 0;
};
