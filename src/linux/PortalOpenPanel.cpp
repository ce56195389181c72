/*
 * Asks the user for a file through the desktop portal or, without a session bus or after an error
 * from the portal, through a chooser program run as a child. m_request holds the object path of
 * the portal request being listened to and is empty when there is none; follow() is what changes
 * it. Either way the answer leaves as finished(), with an empty path if nothing was chosen.
 */
#include "linux/PortalOpenPanel.h"

#include "core/ChildProcess.h"
#include "core/FileDrop.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QMimeDatabase>
#include <QProcess>

namespace {

constexpr auto portal = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto requestInterface = "org.freedesktop.portal.Request";
constexpr auto title = "Open";

using Rule = std::pair<uint, QString>;
using Filter = std::pair<QString, QList<Rule>>;
constexpr uint byMimeType = 1;

QVariant portalFilters(const QString& description, const QStringList& mimeTypes) {
    // QtDBus can send these types only once they are registered; registering them again does no
    // harm.
    qDBusRegisterMetaType<Rule>();
    qDBusRegisterMetaType<Filter>();
    qDBusRegisterMetaType<QList<Filter>>();
    Filter filter{description, {}};
    for (const QString& type : mimeTypes)
        filter.second << Rule{byMimeType, type};
    return QVariant::fromValue(QList<Filter>{filter});
}

} // namespace

PortalOpenPanel::PortalOpenPanel(QString chooser)
    : m_chooser(chooser.isEmpty() ? QCoreApplication::applicationDirPath() + "/tavrin-choose"
                                  : std::move(chooser)) {}

PortalOpenPanel::~PortalOpenPanel() {
    closeOwnDialog();
}

// A chooser still open when the panel goes, or when another is asked for, goes with it, unanswered.
void PortalOpenPanel::closeOwnDialog() {
    if (!m_dialog)
        return;
    // Cut first, since the end of the killed process would otherwise be reported as an answer.
    m_dialog->disconnect(this);
    m_dialog->kill();
    m_dialog->waitForFinished();
    m_dialog.reset();
}

void PortalOpenPanel::open(const QString& description, const QStringList& mimeTypes) {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return openOwnDialog(description, mimeTypes);

    // The request's path is foreseeable, so that its answer cannot come before anyone listens.
    const QString token = QString("tavrin%1").arg(++m_requestCount);
    // For a connection named ":1.42" the first path ends in "/request/1_42/tavrin1"; the count
    // keeps later ones apart.
    follow(QString("%1/request/%2/%3").arg(portalPath, bus.baseService().mid(1).replace(u'.', u'_'), token));
    m_portalWatcher =
        std::make_unique<QDBusServiceWatcher>(portal, bus, QDBusServiceWatcher::WatchForUnregistration);

    auto call =
        QDBusMessage::createMethodCall(portal, portalPath, "org.freedesktop.portal.FileChooser", "OpenFile");
    call << QString() << QString(title)
         << QVariantMap{{"handle_token", token}, {"filters", portalFilters(description, mimeTypes)}};
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, pending, description, mimeTypes] {
        pending->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *pending;
        // The answer may overtake this reply, and then there is nothing left to follow.
        if (m_request.isEmpty())
            return;
        if (reply.isError()) {
            follow({});
            return openOwnDialog(description, mimeTypes);
        }
        // The portal may have chosen another path than the foreseen one; if it is the same,
        // follow() does nothing.
        follow(reply.value().path());
        // A portal that leaves the bus after taking the request can no longer answer it, so this
        // counts as a cancelled choice.
        connect(m_portalWatcher.get(), &QDBusServiceWatcher::serviceUnregistered, this,
                [this] { portalAnswered(1, {}); });
    });
}

void PortalOpenPanel::portalAnswered(uint response, const QVariantMap& results) {
    if (m_request.isEmpty())
        return;
    // Cleared before the signal, so that a slot may call open() again without its new request
    // being wiped.
    follow({});
    const QUrl chosen(response == 0 ? results.value("uris").toStringList().value(0) : QString());
    emit finished(FileDrop::localPath(chosen).value_or(QString()));
}

void PortalOpenPanel::follow(const QString& request) {
    if (request == m_request)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const char* slot = SLOT(portalAnswered(uint, QVariantMap));
    if (!m_request.isEmpty())
        bus.disconnect(portal, m_request, requestInterface, "Response", this, slot);
    m_request = request;
    if (!m_request.isEmpty())
        bus.connect(portal, m_request, requestInterface, "Response", this, slot);
}

void PortalOpenPanel::openOwnDialog(const QString& description, const QStringList& mimeTypes) {
    QStringList patterns;
    // "image/png" adds "*.png", for example; a type that the database does not know adds nothing.
    for (const QString& type : mimeTypes)
        patterns += QMimeDatabase().mimeTypeForName(type).globPatterns();

    // Qt's widgets would cost the resident program their memory all day for a dialog that is rarely opened.
    closeOwnDialog();
    m_dialog = std::make_unique<QProcess>();
    m_dialog->setProgram(m_chooser);
    m_dialog->setArguments({title, QString("%1 (%2)").arg(description, patterns.join(u' '))});
    m_dialog->setStandardInputFile(QProcess::nullDevice());
    m_dialog->setStandardErrorFile(QProcess::nullDevice());
    ChildProcess::endWithUs(*m_dialog);
    QProcess* dialog = m_dialog.get();
    const auto answer = [this, dialog](const QString& path) {
        // Each process answers at most once: after its answer, or when another dialog has replaced
        // it, m_dialog no longer holds it.
        if (m_dialog.get() != dialog)
            return;
        // This runs inside a signal of the process itself, so it may be deleted only later.
        m_dialog.release()->deleteLater();
        emit finished(path);
    };
    connect(dialog, &QProcess::finished, this, [dialog, answer](int status, QProcess::ExitStatus exit) {
        const bool isChosen = exit == QProcess::NormalExit && status == 0;
        answer(isChosen ? QString::fromUtf8(dialog->readAllStandardOutput()) : QString());
    });
    connect(dialog, &QProcess::errorOccurred, this, [answer](QProcess::ProcessError error) {
        // No finished signal follows a failed start, whereas one does follow a crash, so only this
        // error is answered here.
        if (error == QProcess::FailedToStart)
            answer({});
    });
    m_dialog->start();
}
