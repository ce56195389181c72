#include "linux/WebHostSite.h"

#include "core/FileNames.h"
#include "core/Json.h"

#include <QDir>
#include <QProcess>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr auto longestSilence = 15s;
/// The engine writes its cookies out as it ends.
constexpr std::chrono::milliseconds timeToEnd = 5s;

} // namespace

WebHostSite::WebHostSite(QString program, QString folder, QUrl origin, QString userAgent)
    : m_program(std::move(program)),
      m_folder(std::move(folder)),
      m_origin(std::move(origin)),
      m_userAgent(std::move(userAgent)) {
    m_silence.setSingleShot(true);
    m_silence.setInterval(longestSilence);
    m_silence.callOnTimeout(this, &WebHostSite::lose);
}

WebHostSite::~WebHostSite() {
    for (QProcess* host : findChildren<QProcess*>()) {
        host->disconnect();
        host->closeWriteChannel();
        if (!host->waitForFinished(int(timeToEnd.count()))) {
            host->kill();
            host->waitForFinished();
        }
    }
}

void WebHostSite::loadHiddenPage(const QUrl& url) {
    m_page = ++m_lastNumber;
    send({{"do", "load"}, {"number", m_page}, {"url", url.toString(QUrl::FullyEncoded)}});
}

void WebHostSite::dropHiddenPage() {
    if (std::exchange(m_page, 0))
        send({{"do", "drop"}});
    retireWhenUnused();
}

void WebHostSite::runScript(int id, const QString& body, const QJsonObject& arguments) {
    send({{"do", "run"}, {"id", id}, {"body", body}, {"arguments", arguments}});
}

void WebHostSite::showWindow(const QUrl& url, const QString& title) {
    if (!m_window) {
        m_window = ++m_lastNumber;
        m_showCommand = {{"do", "show"},
                         {"number", m_window},
                         {"url", url.toString(QUrl::FullyEncoded)},
                         {"title", title}};
    }
    send(m_showCommand);
}

void WebHostSite::closeWindow() {
    if (std::exchange(m_window, 0))
        send({{"do", "close"}});
    retireWhenUnused();
}

void WebHostSite::removeData() {
    // Killed, so that it writes nothing back.
    for (QProcess* host : findChildren<QProcess*>())
        host->kill();
    m_host = nullptr;
    m_page = 0;
    m_silence.stop();
    QDir(m_folder).removeRecursively();
    if (m_window)
        send(m_showCommand);
}

void WebHostSite::start() {
    FileNames::makePrivateFolder(m_folder);
    QProcess* host = m_host = new QProcess(this);
    host->setStandardErrorFile(QProcess::nullDevice());
    // Out of reach of the terminal's Ctrl+C, which would end it with its cookies unwritten.
    host->setChildProcessModifier([] { ::setsid(); });
    connect(host, &QProcess::readyReadStandardOutput, this, [this, host] {
        while (host == m_host && host->canReadLine())
            receive(Json::parse(host->readLine()).toObject());
    });
    const auto ended = [this, host](QProcess::ProcessState state) {
        if (state != QProcess::NotRunning)
            return;
        host->deleteLater();
        if (host == m_host)
            lose();
    };
    connect(host, &QProcess::stateChanged, this, ended, Qt::QueuedConnection);
    host->start(m_program, {m_folder, m_origin.toString(QUrl::FullyEncoded), m_userAgent});
}

void WebHostSite::send(const QJsonObject& command) {
    if (!m_host)
        start();
    if (m_host->isWritable())
        m_host->write(Json::serialise(command) + '\n');
    if (!m_silence.isActive())
        m_silence.start();
}

void WebHostSite::receive(const QJsonObject& event) {
    m_silence.stop();
    const QString what = event["event"].toString();
    const int number = event["number"].toInt(-1);
    if (number == m_page && what == "loaded") {
        emit hiddenPageLoaded();
    } else if (number == m_page && what == "failed") {
        emit hiddenPageFailed();
    } else if (number == m_page && what == "ran") {
        const QJsonValue result = event["result"];
        emit scriptEnded(event["id"].toInt(),
                         result.isString() ? std::optional(result.toString()) : std::nullopt);
    } else if (number == m_window && what == "loaded") {
        emit windowPageLoaded();
    } else if (number == m_window && what == "closed") {
        m_window = 0;
        emit windowClosed();
        retireWhenUnused();
    }
}

void WebHostSite::retireWhenUnused() {
    if (!m_host || m_page || m_window)
        return;
    m_silence.stop();
    m_host->closeWriteChannel();
    QTimer::singleShot(timeToEnd, m_host, &QProcess::kill);
    m_host = nullptr;
}

void WebHostSite::lose() {
    m_silence.stop();
    std::exchange(m_host, nullptr)->kill();
    const bool hadPage = std::exchange(m_page, 0), hadWindow = std::exchange(m_window, 0);
    if (hadPage)
        emit hiddenPageFailed();
    if (hadWindow)
        emit windowClosed();
}
