#include "linux/ScreenSaverInhibitor.h"

#include "linux/XConnection.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QPointer>

#include <xcb/screensaver.h>

namespace {

constexpr auto screenSaver = "org.freedesktop.ScreenSaver";

QDBusPendingCall ask(const QString& owner, const QString& method, const QVariantList& arguments) {
    auto request = QDBusMessage::createMethodCall(owner, "/org/freedesktop/ScreenSaver", screenSaver, method);
    request.setArguments(arguments);
    // A saver started by the request would be asked again as it appears, and one cookie never handed back.
    request.setAutoStartService(false);
    return QDBusConnection::sessionBus().asyncCall(request);
}

class Inhibition final : public QObject, public DisplaySleep::Assertion {
public:
    explicit Inhibition(QString reason) : m_reason(std::move(reason)) {
        // The server lifts this when the connection closes.
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(m_x, &xcb_screensaver_id);
        m_holdsServer = extension && extension->present &&
                        !xOwned(xcb_request_check(m_x, xcb_screensaver_suspend_checked(m_x, true)));
        connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, this, &Inhibition::inhibit);
        inhibit();
    }

    ~Inhibition() override { release(); }

    bool isEffective() const { return m_holdsServer || QDBusConnection::sessionBus().isConnected(); }

private:
    void release() {
        if (m_cookie)
            ask(screenSaver, "UnInhibit", {*std::exchange(m_cookie, std::nullopt)});
    }

    // The answer may come after this is gone, and its cookie must then be handed back.
    void inhibit() {
        const QDBusPendingCall request = ask(screenSaver, "Inhibit", {QString("Tavrin"), m_reason});
        if (request.isError())
            return;
        auto* call = new QDBusPendingCallWatcher(request, qApp);
        connect(call, &QDBusPendingCallWatcher::finished, call, [call, self = QPointer(this)] {
            call->deleteLater();
            const QDBusPendingReply<quint32> reply = *call;
            if (!reply.isValid())
                return;
            if (self)
                self->m_cookie = reply.value();
            else
                ask(screenSaver, "UnInhibit", {reply.value()});
        });
    }

    const QString m_reason;
    XConnection m_x;
    bool m_holdsServer = false;
    QDBusServiceWatcher m_watcher{screenSaver, QDBusConnection::sessionBus(),
                                  QDBusServiceWatcher::WatchForRegistration};
    std::optional<quint32> m_cookie;
};

} // namespace

std::unique_ptr<DisplaySleep::Assertion> ScreenSaverInhibitor::prevent(const QString& reason) {
    auto inhibition = std::make_unique<Inhibition>(reason);
    return inhibition->isEffective() ? std::move(inhibition) : nullptr;
}
