#pragma once

#include <chrono>
#include <mutex>
#include <vector>

struct pa_context;
struct pa_threaded_mainloop;
struct pa_time_event;

/// The connection to the sound server, on a thread of its own. It is made when the first client joins, and
/// made again whenever it breaks.
class PulseConnection {
public:
    /// Is called with the connection locked, mostly on its thread.
    class Client {
    public:
        virtual void connected(pa_context& context) = 0;
        virtual void disconnected() = 0;

    protected:
        ~Client() = default;
    };

    PulseConnection();
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    /// Keeps the connection's thread out. Everything below needs it.
    void lock();
    void unlock();

    /// A client that has already joined is left as it is.
    void join(Client& client);
    void leave(Client& client);
    /// Null while there is no server.
    pa_context* context() const { return m_isReady ? m_context : nullptr; }
    /// Connects anew after a while, for a client that the server has let down.
    void retry();

private:
    void connectAfter(std::chrono::milliseconds wait);
    void connect();
    void announceLoss();
    void disconnect();
    void stateChanged();

    pa_threaded_mainloop* const m_loop;
    pa_context* m_context = nullptr;
    pa_time_event* m_attempt = nullptr;
    std::chrono::milliseconds m_retryWait{0};
    bool m_isStarted = false;
    bool m_isReady = false;
    std::vector<Client*> m_clients;
};
