/*
 * Mirrors the server's sinks and the name of its default by reading them all again at every
 * reported change. connected() subscribes and calls read(), which asks for the default's name;
 * readSinks() then collects the list and finishReading() publishes it. These steps run under the
 * connection's lock, while publish() hands the result to the object's own thread.
 */
#include "linux/PulseOutputs.h"

#include "core/Assign.h"

#include <pulse/pulseaudio.h>

namespace {

// Dropping the reference does not cancel the request. Null stands for a request that could not be
// made.
void forget(pa_operation* operation) {
    if (operation)
        pa_operation_unref(operation);
}

} // namespace

// Without a match, as before the first reading, the result is an empty Sink with a rate of 0.
PulseOutputs::Sink PulseOutputs::Reading::defaultSink() const {
    const auto sink = std::ranges::find(sinks, defaultName, &Sink::name);
    return sink != sinks.end() ? *sink : Sink();
}

PulseOutputs::~PulseOutputs() {
    // Holds callbacks off until none can reach this object any more.
    const std::scoped_lock lock(m_pulse);
    m_pulse.leave(*this);
    cancelReading();
    if (pa_context* context = m_pulse.context())
        pa_context_set_subscribe_callback(context, nullptr, nullptr);
}

QList<AudioOutputDevice> PulseOutputs::all() {
    // The first call joins and returns an empty list, since readings arrive later through the
    // event loop.
    if (!std::exchange(m_isFollowing, true)) {
        const std::scoped_lock lock(m_pulse);
        m_pulse.join(*this);
    }
    QList<AudioOutputDevice> devices;
    for (const Sink& sink : std::as_const(m_known.sinks))
        devices << sink.device;
    return devices;
}

void PulseOutputs::setDefaultOutput(quint32 id) {
    const std::scoped_lock lock(m_pulse);
    // m_known is left alone here; the new default shows once the server reports the change and it
    // has been read.
    for (const Sink& sink : std::as_const(m_known.sinks))
        if (sink.device.id == id && m_pulse.context())
            forget(pa_context_set_default_sink(m_pulse.context(), sink.name.constData(), nullptr, nullptr));
}

void PulseOutputs::connected(pa_context& context) {
    const auto heard = [](pa_context* context, pa_subscription_event_type_t, uint32_t, void* self) {
        static_cast<PulseOutputs*>(self)->read(*context);
    };
    pa_context_set_subscribe_callback(&context, heard, this);
    const auto mask = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER);
    forget(pa_context_subscribe(&context, mask, nullptr, nullptr));
    read(context);
}

void PulseOutputs::disconnected() {
    cancelReading();
    publish({});
}

void PulseOutputs::read(pa_context& context) {
    // A change during a reading only marks it stale, so ten changes in that time cost one further
    // reading, not ten.
    m_isStale = m_request != nullptr;
    if (m_isStale)
        return;
    const auto answered = [](pa_context* context, const pa_server_info* server, void* data) {
        auto& self = *static_cast<PulseOutputs*>(data);
        // The fresh Reading also drops the sinks of the last one.
        self.m_reading = {.defaultName = server ? server->default_sink_name : nullptr};
        self.readSinks(*context);
    };
    m_request = pa_context_get_server_info(&context, answered, this);
}

void PulseOutputs::readSinks(pa_context& context) {
    const auto answered = [](pa_context* context, const pa_sink_info* sink, int, void* data) {
        auto& self = *static_cast<PulseOutputs*>(data);
        // The callback runs once for each sink, then with null at the end of the list or on an
        // error.
        if (!sink)
            return self.finishReading(*context);
        const QString description = QString::fromUtf8(sink->description);
        // The server counts from 0, which here means no device.
        const AudioOutputDevice device{sink->index + 1,
                                       description.isEmpty() ? "Unknown device" : description};
        self.m_reading.sinks << Sink{device, sink->name, sink->sample_spec.rate};
    };
    // The list request replaces the answered one in m_request, so a change between the two steps
    // still finds a reading under way.
    forget(std::exchange(m_request, pa_context_get_sink_info_list(&context, answered, this)));
}

void PulseOutputs::finishReading(pa_context& context) {
    // Must be null before read(), which would otherwise only mark the reading stale again.
    forget(std::exchange(m_request, nullptr));
    publish(m_reading);
    if (m_isStale)
        read(context);
}

void PulseOutputs::cancelReading() {
    // A cancelled request no longer calls back, so the reading ends without being published.
    if (m_request)
        pa_operation_cancel(m_request);
    forget(std::exchange(m_request, nullptr));
}

void PulseOutputs::publish(const Reading& reading) {
    // The lambda keeps a copy, as m_reading may be refilled before it runs.
    const auto take = [this, reading] {
        if (assign(m_known, reading))
            emit changed();
    };
    QMetaObject::invokeMethod(this, take, Qt::QueuedConnection);
}
