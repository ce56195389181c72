#pragma once

#include <QObject>
#include <QThreadPool>

#include <stop_token>

/// Runs blocking work on other threads for one owner. Destroying it asks the work to stop, waits for that,
/// and drops the results, so that work can clean up after itself and nothing reaches an owner that is gone.
class Background : private QObject {
public:
    Background() { m_pool.setMaxThreadCount(mostThreads); }
    ~Background() override {
        m_stop.request_stop();
        m_pool.clear();
        m_pool.waitForDone();
    }

    /// `work` gets a stop token; `done` gets its result, on the owner's thread.
    template <class Work, class Done>
    void run(Work work, Done done) {
        m_pool.start([this, work, done] {
            QMetaObject::invokeMethod(
                this, [done, result = work(m_stop.get_token())] { done(result); }, Qt::QueuedConnection);
        });
    }

private:
    /// The work waits for disks and other programs, so the number of cores says nothing.
    static constexpr int mostThreads = 16;

    std::stop_source m_stop;
    QThreadPool m_pool;
};
