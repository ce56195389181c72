/*
 * Runs a PulseAudio context on a threaded main loop and tells the joined clients when it becomes
 * ready and when it is lost. The first join() sets a timer and starts the thread; the timer calls
 * connect(), whose outcome arrives in stateChanged(). Failures go through retry(), which sets the
 * timer again. The loop's lock guards the shared state, and callbacks from the loop already hold
 * it.
 */
#include "linux/PulseConnection.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds shortestRetryWait = 500ms;
constexpr std::chrono::milliseconds longestRetryWait = 5s;

} // namespace

PulseConnection::PulseConnection() : m_loop(pa_threaded_mainloop_new()) {}

PulseConnection::~PulseConnection() {
    // Stopping waits for the thread to end, so the lock must not be held here, and the rest can do
    // without it.
    pa_threaded_mainloop_stop(m_loop);
    disconnect();
    pa_threaded_mainloop_free(m_loop);
}

void PulseConnection::lock() {
    pa_threaded_mainloop_lock(m_loop);
}

void PulseConnection::unlock() {
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseConnection::join(Client& client) {
    if (std::ranges::count(m_clients, &client) > 0)
        return;
    m_clients.push_back(&client);
    // The ready state is not reported again, so a late client is told here.
    if (m_isReady)
        client.connected(*m_context);
    if (!std::exchange(m_isStarted, true)) {
        connectAfter(0ms);
        pa_threaded_mainloop_start(m_loop);
    }
}

void PulseConnection::leave(Client& client) {
    std::erase(m_clients, &client);
}

void PulseConnection::retry() {
    // One pending attempt serves everyone who asks.
    if (m_attempt)
        return;
    // From 0 the waits run 500 ms, 1 s, 2 s, 4 s and then 5 s, until a ready connection sets them
    // back.
    m_retryWait = std::clamp(2 * m_retryWait, shortestRetryWait, longestRetryWait);
    connectAfter(m_retryWait);
}

void PulseConnection::connectAfter(std::chrono::milliseconds wait) {
    timeval due;
    pa_timeval_add(pa_gettimeofday(&due), pa_usec_t(wait / 1us));
    const auto attempt = [](pa_mainloop_api* api, pa_time_event* event, const timeval*, void* data) {
        auto& self = *static_cast<PulseConnection*>(data);
        api->time_free(event);
        // Must be cleared before connect(), whose own call of retry() would otherwise take this
        // attempt for a pending one.
        self.m_attempt = nullptr;
        self.connect();
    };
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
    m_attempt = api->time_new(api, &due, attempt, this);
}

void PulseConnection::connect() {
    disconnect();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Tavrin");
    if (!m_context)
        return retry();
    pa_context_set_state_callback(
        m_context, [](pa_context*, void* self) { static_cast<PulseConnection*>(self)->stateChanged(); },
        this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        retry();
}

void PulseConnection::announceLoss() {
    // The flag falls first, so context() is already null for the clients, and a second call tells
    // them nothing.
    if (std::exchange(m_isReady, false))
        for (Client* client : m_clients)
            client->disconnected();
}

void PulseConnection::disconnect() {
    announceLoss();
    if (pa_context* context = std::exchange(m_context, nullptr)) {
        // Disconnecting changes the state, and stateChanged() would then read m_context, which is
        // already null.
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
}

void PulseConnection::stateChanged() {
    const pa_context_state_t state = pa_context_get_state(m_context);
    if (state == PA_CONTEXT_READY) {
        m_isReady = true;
        m_retryWait = 0ms;
        for (Client* client : m_clients)
            client->connected(*m_context);
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        // The broken context stays until the next connect() replaces it, as this runs inside its
        // callback.
        announceLoss();
        retry();
    }
}
