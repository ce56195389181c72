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

bool isMissing(const QDBusError& error) {
    return error.type() == QDBusError::ServiceUnknown ||
           error.name() == "org.freedesktop.DBus.Error.NameHasNoOwner";
}

/// Held while the desktop's screen saver has handed over a cookie or, where there is no such service, while
/// the X server's own saver is suspended.
class Inhibition final : public QObject, public DisplaySleep::Assertion {
public:
    explicit Inhibition(QString reason) : m_reason(std::move(reason)) {
        // The server lifts this when the connection closes.
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(m_x, &xcb_screensaver_id);
        m_holdsServer = extension && extension->present &&
                        !xOwned(xcb_request_check(m_x, xcb_screensaver_suspend_checked(m_x, true)));
        if (!QDBusConnection::sessionBus().isConnected()) {
            m_state = m_holdsServer ? State::held : State::refused;
            return;
        }
        connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString& oldOwner, const QString& newOwner) {
                    // The cookies went with the owner that gave them, also where another took its place.
                    if (!oldOwner.isEmpty() && std::exchange(m_cookie, std::nullopt))
                        settle(State::refused);
                    else if (oldOwner.isEmpty() && !newOwner.isEmpty())
                        inhibit();
                });
        inhibit();
    }

    ~Inhibition() override { release(); }

    State state() const override { return m_state; }

private:
    void release() {
        if (m_cookie)
            ask(screenSaver, "UnInhibit", {*std::exchange(m_cookie, std::nullopt)});
    }

    // The answer may come after this is gone, and its cookie must then be handed back.
    void inhibit() {
        auto* call =
            new QDBusPendingCallWatcher(ask(screenSaver, "Inhibit", {QString("Tavrin"), m_reason}), qApp);
        connect(call, &QDBusPendingCallWatcher::finished, call, [call, self = QPointer(this)] {
            call->deleteLater();
            const QDBusPendingReply<quint32> reply = *call;
            if (!self) {
                if (reply.isValid())
                    ask(screenSaver, "UnInhibit", {reply.value()});
                return;
            }
            if (reply.isValid()) {
                self->m_cookie = reply.value();
                self->settle(State::held);
            } else {
                self->settle(isMissing(reply.error()) && self->m_holdsServer ? State::held : State::refused);
            }
        });
    }

    // A refusal is final: the user chooses again.
    void settle(State state) {
        if (m_state == State::refused || m_state == state)
            return;
        m_state = state;
        if (const std::function<void()> tell = changed)
            tell();
    }

    const QString m_reason;
    XConnection m_x;
    bool m_holdsServer = false;
    State m_state = State::asked;
    QDBusServiceWatcher m_watcher{screenSaver, QDBusConnection::sessionBus(),
                                  QDBusServiceWatcher::WatchForOwnerChange};
    std::optional<quint32> m_cookie;
};

} // namespace

std::unique_ptr<DisplaySleep::Assertion> ScreenSaverInhibitor::prevent(const QString& reason) {
    auto inhibition = std::make_unique<Inhibition>(reason);
    if (inhibition->state() == DisplaySleep::Assertion::State::refused)
        return nullptr;
    return inhibition;
}
