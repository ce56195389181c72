/*
 * Fetches a web address by running a child program that takes the limits as arguments and the
 * address on standard input, and writes the body to standard output. get() waits on a promise that
 * the signals of the process fulfil. The caller gets the body after a normal exit with code 0 and
 * within the byte limit, and otherwise nothing, whatever the cause.
 */
#include "linux/QtHttpClient.h"

#include "core/ChildProcess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QPromise>
#include <QTimer>

#include <QCoroFuture>

namespace {

/// The program keeps to the time itself; this is for one that hangs regardless.
constexpr std::chrono::milliseconds grace = std::chrono::seconds(5);

} // namespace

QtHttpClient::QtHttpClient(QString program) : QtHttpClient(Limits(), std::move(program)) {}

QtHttpClient::QtHttpClient(Limits limits, QString program)
    : m_limits(limits),
      m_program(program.isEmpty() ? QCoreApplication::applicationDirPath() + "/tavrin-fetch"
                                  : std::move(program)) {}

QtHttpClient::~QtHttpClient() {
    // Each ends as a failure, which its caller hears of later from the event loop.
    for (QProcess* fetch : findChildren<QProcess*>()) {
        fetch->kill();
        // Waiting lets the handlers run while m_limits still exists; the base class would destroy
        // the processes only after the members are gone.
        fetch->waitForFinished();
    }
}

QCoro::Task<std::optional<QByteArray>> QtHttpClient::get(QUrl url) {
    if (url.scheme() != "https" && url.scheme() != "http")
        co_return std::nullopt;

    // A QPromise cannot be copied, so the handlers share it.
    const auto promise = std::make_shared<QPromise<std::optional<QByteArray>>>();
    auto answer = promise->future();
    promise->start();
    const auto body = std::make_shared<QByteArray>();
    const auto answerWith = [promise](std::optional<QByteArray> result) {
        // The first answer stands, as a promise can finish only once.
        if (promise->future().isFinished())
            return;
        promise->addResult(std::move(result));
        promise->finish();
    };

    auto* fetch = new QProcess(this);
    fetch->setProcessChannelMode(QProcess::SeparateChannels);
    fetch->setStandardErrorFile(QProcess::nullDevice());
    ChildProcess::endWithUs(*fetch);
    connect(fetch, &QProcess::readyReadStandardOutput, fetch, [this, fetch, body] {
        *body += fetch->readAllStandardOutput();
        // Killing makes the exit abnormal, so the handler below answers with nothing.
        if (body->size() > m_limits.bytes)
            fetch->kill();
    });
    connect(fetch, &QProcess::finished, fetch,
            [this, fetch, body, answerWith](int code, QProcess::ExitStatus how) {
                *body += fetch->readAllStandardOutput();
                // The size is checked again because the last read may have passed the limit. A
                // body of exactly the limit is accepted.
                const bool whole = how == QProcess::NormalExit && code == 0 && body->size() <= m_limits.bytes;
                answerWith(whole ? std::optional(*body) : std::nullopt);
                fetch->deleteLater();
            });
    connect(fetch, &QProcess::errorOccurred, fetch, [fetch, answerWith](QProcess::ProcessError error) {
        // A process that never started emits no finished signal, so it is answered here; a crash
        // is left to the handler above.
        if (error != QProcess::FailedToStart)
            return;
        answerWith(std::nullopt);
        fetch->deleteLater();
    });
    // With the default limits this is after 35 seconds. The timer is void if the process object
    // goes first.
    QTimer::singleShot(m_limits.time + grace, fetch, &QProcess::kill);
    // On standard input: a command line is there for every user of the machine to read.
    fetch->start(m_program, {QString::number(m_limits.bytes), QString::number(m_limits.time.count())});
    fetch->write(url.toString(QUrl::FullyEncoded).toUtf8());
    // The channel closes once the address is written, which gives the program its end of input.
    fetch->closeWriteChannel();
    // Nothing after the wait touches this object, which may be gone by then.
    co_return co_await answer;
}
