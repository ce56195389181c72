/*
 * Declares the audio outputs as two sets of data on two threads. Queries are answered from m_known
 * on the object's own thread, while m_reading is filled under the connection's lock and handed
 * over once complete.
 */
#pragma once

#include "linux/PulseConnection.h"
#include "platform/AudioOutputs.h"

struct pa_operation;

/// The sound server's sinks, by their descriptions.
class PulseOutputs final : public AudioOutputs, private PulseConnection::Client {
public:
    // Does not connect yet: the first all() joins the connection.
    explicit PulseOutputs(PulseConnection& pulse) : m_pulse(pulse) {}
    ~PulseOutputs() override;

    QList<AudioOutputDevice> all() override;
    quint32 defaultOutput() const override { return m_known.defaultSink().device.id; }
    void setDefaultOutput(quint32 id) override;

    /// Of the default output; 0 when it is not known.
    double sampleRate() const { return m_known.defaultSink().sampleRate; }

private:
    // The id in device is the server's index plus 1; the name is what the server takes and reports
    // for its default.
    struct Sink {
        AudioOutputDevice device;
        QByteArray name;
        quint32 sampleRate = 0;
        bool operator==(const Sink&) const = default;
    };
    struct Reading {
        QList<Sink> sinks;
        QByteArray defaultName;

        Sink defaultSink() const;
        bool operator==(const Reading&) const = default;
    };

    void connected(pa_context& context) override;
    void disconnected() override;
    void read(pa_context& context);
    void readSinks(pa_context& context);
    void finishReading(pa_context& context);
    void cancelReading();
    void publish(const Reading& reading);

    // Must outlive this object, whose destructor locks it.
    PulseConnection& m_pulse;
    bool m_isFollowing = false;
    // Replaced through the event loop of the object's thread, so queries there need no lock.
    Reading m_known;

    // These belong to the connection's thread.
    Reading m_reading;
    // Set while a reading is under way.
    pa_operation* m_request = nullptr;
    bool m_isStale = false;
};
