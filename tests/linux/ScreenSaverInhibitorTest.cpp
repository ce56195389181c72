/*
 * Follows the hold that ScreenSaverInhibitor asks for through the states asked, held and refused,
 * while the screen saver on the session bus grants, refuses, goes away or is replaced. Saver runs
 * a mock service and returns from its constructor once Inhibit can be called, so it has to exist
 * before prevent(). Told lists the states as they change. Replies come over the bus, so the tests
 * wait for a state and then check the list.
 */
#include "linux/ScreenSaverInhibitor.h"

#include "support/Testing.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>

using State = DisplaySleep::Assertion::State;

namespace {

constexpr auto saver = "org.freedesktop.ScreenSaver";
constexpr auto path = "/org/freedesktop/ScreenSaver";

/// The desktop's screen saver, made by python-dbusmock, whose Inhibit runs the given Python.
class Saver {
public:
    /// It takes the name from one that holds it.
    explicit Saver(const QString& inhibit) {
        const auto owner = [] {
            return QDBusConnection::sessionBus().interface()->serviceOwner(saver).value();
        };
        // Taken before the mock starts: if another saver holds the name, a non-empty owner is not
        // enough, and the wait has to go on until the owner is a different one.
        const QString before = owner();
        m_process.start("/usr/bin/python3", {"-m", "dbusmock", saver, path, saver});
        EXPECT_TRUE(eventually([&] { return !owner().isEmpty() && owner() != before; }));
        // AddMethod takes the interface, the method name, the argument types, the result type and
        // the Python to run. Inhibit takes two strings and returns an unsigned number, so "ret =
        // 42" hands out 42 as the cookie.
        auto add = QDBusMessage::createMethodCall(saver, path, "org.freedesktop.DBus.Mock", "AddMethod");
        add << saver << "Inhibit"
            << "ss"
            << "u" << inhibit;
        EXPECT_EQ(QDBusConnection::sessionBus().call(add).type(), QDBusMessage::ReplyMessage);
    }
    ~Saver() { stop(); }

    // Ending the process frees its bus name. A second call, from the destructor after a test has
    // already stopped it, finds no process and does nothing.
    void stop() {
        m_process.terminate();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

struct Told {
    explicit Told(DisplaySleep::Assertion& assertion) {
        // The callback keeps a pointer to this object, so a Told has to stay where it was built.
        // The state at that moment is not listed, just the changes after it.
        assertion.changed = [this, &assertion] { states << assertion.state(); };
    }
    QList<State> states;
};

} // namespace

TEST(ScreenSaver, AnErrorFromTheSaverRefusesTheHold) {
    const Saver refusing(
        R"(raise dbus.exceptions.DBusException("Not now", name="org.example.Error.Refused"))");
    ScreenSaverInhibitor inhibitor;
    const auto assertion = inhibitor.prevent("Testing");
    ASSERT_TRUE(assertion);
    // prevent() returns before the saver's reply is in, so even a request that will be refused
    // starts out as asked.
    EXPECT_EQ(assertion->state(), State::asked);
    const Told told(*assertion);
    ASSERT_TRUE(eventually([&] { return !told.states.isEmpty(); }));
    EXPECT_EQ(told.states, QList{State::refused});
}

TEST(ScreenSaver, ACookieHoldsUntilTheSaverGoes) {
    Saver granting("ret = 42");
    ScreenSaverInhibitor inhibitor;
    const auto assertion = inhibitor.prevent("Testing");
    ASSERT_TRUE(assertion);
    const Told told(*assertion);
    ASSERT_TRUE(eventually([&] { return assertion->state() == State::held; }));
    granting.stop();
    ASSERT_TRUE(eventually([&] { return assertion->state() == State::refused; }));
    // Each change is told once: the saver's departure turns the hold into a refusal with nothing
    // in between.
    EXPECT_EQ(told.states, QList({State::held, State::refused}));
}

TEST(ScreenSaver, WithoutASaverTheServersOwnIsHeld) {
    ScreenSaverInhibitor inhibitor;
    const auto assertion = inhibitor.prevent("Testing");
    ASSERT_TRUE(assertion);
    // Waits for any end of asking and not for held itself, so a refusal fails the next line at
    // once and by name.
    ASSERT_TRUE(eventually([&] { return assertion->state() != State::asked; }));
    EXPECT_EQ(assertion->state(), State::held);
}

TEST(ScreenSaver, ASaverThatTakesOverHoldsNothingForUs) {
    const Saver first("ret = 42");
    ScreenSaverInhibitor inhibitor;
    const auto assertion = inhibitor.prevent("Testing");
    ASSERT_TRUE(assertion);
    ASSERT_TRUE(eventually([&] { return assertion->state() == State::held; }));
    // The second saver takes the name over from the first. Cookie 42 was given by the first and
    // means nothing to the second, so the hold is lost although a saver is still there.
    const Saver second("ret = 43");
    EXPECT_TRUE(eventually([&] { return assertion->state() == State::refused; }));
}
