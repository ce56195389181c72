/*
 * Exercises the tray icon and its menu from outside, over the session bus, by grabbing pixels and
 * through the accessibility interfaces. The bus tests start a mock watcher process first, then
 * build the item and wait until its registration shows up in the mock's call log. The first of
 * them uses the registered name to address the item. Item and test share one thread, so calls to
 * the item go out asynchronously on a second connection while the test waits. The remaining tests
 * inspect the item's own tray window, or build the menu window directly and check its events and
 * width.
 */
#include "linux/StatusItem.h"
#include "linux/StatusMenuWindow.h"
#include "linux/TrayIconWindow.h"

#include "support/Testing.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace {

constexpr auto watcherPath = "/StatusNotifierWatcher";

/// The panel's watcher, made by python-dbusmock, which takes the items' registrations and forgets them.
class Watcher {
public:
    explicit Watcher(bool hasHost = true) {
        // The mock takes the bus name to own, the object path and the interface, in that order;
        // name and interface are the same string here.
        m_process.start("/usr/bin/python3", {"-m", "dbusmock", StatusNotifierItem::watcher, watcherPath,
                                             StatusNotifierItem::watcher});
        // The process starts in the background, and calls sent before it owns its name would fail.
        EXPECT_TRUE(eventually([] {
            return QDBusConnection::sessionBus()
                .interface()
                ->isServiceRegistered(StatusNotifierItem::watcher)
                .value();
        }));
        // AddMethod takes the interface, the method name, the input and output signatures and the
        // code to run. The "s" gives the method one string argument, the service name that
        // registered() later reads from the mock's log.
        auto add = QDBusMessage::createMethodCall(StatusNotifierItem::watcher, watcherPath,
                                                  "org.freedesktop.DBus.Mock", "AddMethod");
        add << StatusNotifierItem::watcher << "RegisterStatusNotifierItem"
            << "s"
            << ""
            << "";
        // A blocking call is fine here, unlike in ask(), because the mock answers from another
        // process.
        EXPECT_EQ(QDBusConnection::sessionBus().call(add).type(), QDBusMessage::ReplyMessage);
        // The property is there before the constructor returns, so an item built afterwards can
        // read it at once.
        setHost(hasHost);
    }

    /// Whether a panel shows the items, and tells the items when that changes.
    void setHost(bool hasHost) {
        // AddProperty creates the property and can do so only once; from then on the value is
        // changed with Set. Both take interface, name and a variant, so the same arguments fit
        // either message.
        auto set = m_hasProperty ? QDBusMessage::createMethodCall(StatusNotifierItem::watcher, watcherPath,
                                                                  "org.freedesktop.DBus.Properties", "Set")
                                 : QDBusMessage::createMethodCall(StatusNotifierItem::watcher, watcherPath,
                                                                  "org.freedesktop.DBus.Mock", "AddProperty");
        m_hasProperty = true;
        set << StatusNotifierItem::watcher << "IsStatusNotifierHostRegistered"
            << QVariant::fromValue(QDBusVariant(hasHost));
        EXPECT_EQ(QDBusConnection::sessionBus().call(set).type(), QDBusMessage::ReplyMessage);
        // The signal goes out after the property has changed, so whoever reads the property on
        // hearing it finds the new value.
        auto emitted = QDBusMessage::createMethodCall(StatusNotifierItem::watcher, watcherPath,
                                                      "org.freedesktop.DBus.Mock", "EmitSignal");
        emitted << StatusNotifierItem::watcher
                << (hasHost ? "StatusNotifierHostRegistered" : "StatusNotifierHostUnregistered") << ""
                << QVariantList();
        const QDBusMessage reply = QDBusConnection::sessionBus().call(emitted);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    ~Watcher() {
        // Waiting for the exit frees the bus name for the watcher of the next test, and keeps
        // QProcess from being destroyed while its program still runs.
        m_process.terminate();
        m_process.waitForFinished();
    }

    /// The services that registered, in order.
    QStringList registered() const {
        auto get = QDBusMessage::createMethodCall(StatusNotifierItem::watcher, watcherPath,
                                                  "org.freedesktop.DBus.Mock", "GetMethodCalls");
        get << "RegisterStatusNotifierItem";
        const QDBusMessage reply = QDBusConnection::sessionBus().call(get);
        QStringList services;
        // The log has one pair of time and arguments for each call; the time is not used.
        const auto calls = qdbus_cast<QList<std::pair<quint64, QVariantList>>>(reply.arguments().value(0));
        for (const auto& [time, arguments] : calls)
            services << arguments.value(0).toString();
        return services;
    }

private:
    QProcess m_process;
    bool m_hasProperty = false;
};

/// The panel's own connection, so that every answer crosses the bus.
QDBusConnection panel() {
    // Qt keeps connections by name, so the first call connects and later ones get the same
    // connection back.
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, "panel");
}

// Sends one call and waits for its reply. An error comes back as a message of its own type, so
// callers that depend on the answer check type() first.
QDBusMessage ask(const QString& service, const QString& path, const QString& interface, const QString& method,
                 const QVariantList& arguments) {
    auto call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    // The item answers on this thread, so the call must not block it.
    QDBusPendingCall pending = panel().asyncCall(call);
    EXPECT_TRUE(eventually([&] { return pending.isFinished(); }));
    return pending.reply();
}

// Get wraps the value in a variant, which is opened here before the cast to T. After an error
// reply the result is a default T, so a missing property fails the caller's comparison.
template <class T>
T property(const QString& service, const QString& path, const QString& interface, const QString& name) {
    const QDBusMessage reply =
        ask(service, path, "org.freedesktop.DBus.Properties", "Get", {interface, name});
    return qdbus_cast<T>(reply.arguments().value(0).value<QDBusVariant>().variant());
}

} // namespace

TEST(StatusItem, APanelThatHostsItemsGetsTheIconToolTipAndAMenuWhoseEntryQuits) {
    qDBusRegisterMetaType<std::pair<quint64, QVariantList>>();
    qDBusRegisterMetaType<QList<std::pair<quint64, QVariantList>>>();
    // Declared before the item, so the mock is running when the item is built and is stopped only
    // after the item is gone.
    const Watcher watcher;
    QImage icon(64, 64, QImage::Format_ARGB32);
    // Each channel has its own value, so a wrong byte order shows: 10, 20, 30 and alpha 255 are
    // 0a, 14, 1e and ff in the pixels checked below.
    icon.fill(QColor(10, 20, 30, 255));
    StatusItem item(icon, "Tavrin", "Quit Tavrin", QKeySequence(Qt::CTRL | Qt::Key_Q));
    int chosen = 0;
    QObject::connect(&item, &StatusItem::chosen, [&] { ++chosen; });

    // This has to be an ASSERT, since constFirst() must not be called on an empty list.
    ASSERT_TRUE(eventually([&] { return !watcher.registered().isEmpty(); }));
    const QString service = watcher.registered().constFirst();
    EXPECT_TRUE(service.startsWith("org.kde.StatusNotifierItem-"));

    constexpr auto itemInterface = "org.kde.StatusNotifierItem";
    EXPECT_EQ(property<StatusToolTip>(service, "/StatusNotifierItem", itemInterface, "ToolTip").title,
              "Tavrin");
    const auto pixmaps =
        property<StatusIconPixmaps>(service, "/StatusNotifierItem", itemInterface, "IconPixmap");
    ASSERT_FALSE(pixmaps.isEmpty());
    // The last pixmap is expected to be the biggest, at the full 64 pixels of the source.
    const StatusIconPixmap& largest = pixmaps.constLast();
    EXPECT_EQ(largest.width, 64);
    // Network order: alpha, red, green, blue.
    EXPECT_EQ(largest.pixels.left(4), QByteArray("\xff\x0a\x14\x1e", 4));
    const auto menu = property<QDBusObjectPath>(service, "/StatusNotifierItem", itemInterface, "Menu");

    constexpr auto menuInterface = "com.canonical.dbusmenu";
    // Parent 0 is the root of the menu, depth -1 asks for all levels, and an empty list of names
    // asks for all properties.
    const QDBusMessage layoutReply =
        ask(service, menu.path(), menuInterface, "GetLayout", {0, -1, QStringList()});
    ASSERT_EQ(layoutReply.type(), QDBusMessage::ReplyMessage) << layoutReply.errorMessage().toStdString();
    // The reply starts with the layout's revision, so the layout itself is argument 1.
    const auto root = qdbus_cast<StatusMenuLayout>(layoutReply.arguments().value(1));
    ASSERT_EQ(root.children.size(), 1);
    // Children travel as variants, so each one needs a cast of its own.
    const auto entry = qdbus_cast<StatusMenuLayout>(root.children.constFirst());
    EXPECT_EQ(entry.properties.value("label").toString(), "Quit Tavrin");
    // A shortcut is a list of key presses, each a list of modifiers and a key. Ctrl+Q is a single
    // press, hence one inner list.
    EXPECT_EQ(qdbus_cast<QList<QStringList>>(entry.properties.value("shortcut")),
              QList<QStringList>({{"Control", "q"}}));

    // Asks for the label alone, so the comparison below also fails if the shortcut is sent
    // unasked. The entry is addressed by the fixed id 1.
    const QDBusMessage groupProperties = ask(service, menu.path(), menuInterface, "GetGroupProperties",
                                             {QVariant::fromValue(QList<int>{1}), QStringList("label")});
    const auto items = qdbus_cast<QList<StatusMenuItem>>(groupProperties.arguments().value(0));
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].properties, (QVariantMap{{"label", "Quit Tavrin"}}));

    // Panels send clicks one by one or in groups.
    ask(service, menu.path(), menuInterface, "Event",
        {entry.id, "hovered", QVariant::fromValue(QDBusVariant(0)), 0u});
    ask(service, menu.path(), menuInterface, "Event",
        {entry.id, "clicked", QVariant::fromValue(QDBusVariant(0)), 0u});
    // Only the click may count; if the hover did too, the total would reach 2.
    EXPECT_TRUE(eventually([&] { return chosen == 1; }));
    // One event is for the real entry and one for id 7, which the menu does not have. The unknown
    // id must not spoil the group: it is reported back, while the other click brings the count to
    // 2.
    const StatusMenuEvents group{{entry.id, "clicked", QDBusVariant(0), 0},
                                 {7, "clicked", QDBusVariant(0), 0}};
    const QDBusMessage groupReply =
        ask(service, menu.path(), menuInterface, "EventGroup", {QVariant::fromValue(group)});
    ASSERT_EQ(groupReply.type(), QDBusMessage::ReplyMessage) << groupReply.errorMessage().toStdString();
    EXPECT_EQ(qdbus_cast<QList<int>>(groupReply.arguments().value(0)), QList<int>{7});
    EXPECT_TRUE(eventually([&] { return chosen == 2; }));
}

// Tells whether the program has a tray window object at all, not whether a tray has taken it in or
// shows it.
bool isInTheTray() {
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](QWindow* window) { return qobject_cast<TrayIconWindow*>(window); });
}

// A watcher may run with no panel that shows its items: the icon then stays in the tray until one comes.
TEST(StatusItem, AWatcherWithoutAPanelLeavesTheIconInTheTrayUntilAPanelComes) {
    Watcher watcher(false);
    StatusItem item(QImage(64, 64, QImage::Format_ARGB32), "Tavrin", "Quit Tavrin",
                    QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The item registers even though no host is present; registration alone must not remove the
    // tray window.
    ASSERT_TRUE(eventually([&] { return !watcher.registered().isEmpty(); }));
    EXPECT_TRUE(eventually(isInTheTray));

    watcher.setHost(true);
    EXPECT_TRUE(eventually([] { return !isInTheTray(); }));
    // The way back is checked too: a panel that leaves must bring the tray window back.
    watcher.setHost(false);
    EXPECT_TRUE(eventually(isInTheTray));
}

// A tray sizes the icon's slot in its own pixels, whatever our scale.
TEST(StatusItem, TheIconInTheTrayFillsItsSlotAtAnyScale) {
    QImage icon(64, 64, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    // The black band spans the full width, in rows 16 to 47, so its drawn width is that of the
    // whole icon. The temporary painter ends with this statement, before the item is built from
    // the image.
    QPainter(&icon).fillRect(QRect(0, 16, 64, 32), Qt::black);
    StatusItem item(icon, "Tavrin", "Quit Tavrin", QKeySequence(Qt::CTRL | Qt::Key_Q));
    ASSERT_TRUE(eventually(isInTheTray));
    const QWindowList windows = QGuiApplication::allWindows();
    // Dereferencing the result needs a match, which the ASSERT above has just established.
    QWindow* const docked = *std::find_if(windows.cbegin(), windows.cend(), [](QWindow* window) {
        return qobject_cast<TrayIconWindow*>(window);
    });
    // Black on the tray's own colour: the icon's width in pixels, once it is drawn.
    const auto drawnWidth = [&] {
        const QImage slot = QGuiApplication::primaryScreen()->grabWindow(docked->winId()).toImage();
        // With no dark pixel these starting values give a width of zero or less: in a slot of 24
        // pixels, -1 - 24 + 1 = -24. The wait below takes that as not drawn yet. Dark columns 2 to
        // 21 would give 21 - 2 + 1 = 20.
        int left = slot.width(), right = -1;
        for (int y = 0; y < slot.height(); ++y)
            for (int x = 0; x < slot.width(); ++x)
                if (qGray(slot.pixel(x, y)) < 40) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return std::pair(right - left + 1, slot.width());
    };
    ASSERT_TRUE(eventually([&] { return docked->isExposed() && drawnWidth().first > 0; }));
    const auto [width, slotWidth] = drawnWidth();
    // In a slot of 24 pixels the icon must be 18 to 23 wide: large enough to fill it, yet with
    // some margin left. An icon sized in scaled units would miss this range at larger scales.
    EXPECT_GE(width, slotWidth * 3 / 4) << "in a slot of " << slotWidth << " pixels";
    EXPECT_LT(width, slotWidth);
}

// Where the panel leaves the menu to us, a reader of the screen still follows it and can quit with it.
TEST(StatusItem, ItsOwnMenuIsDescribedToAReaderOfTheScreen) {
    // As when a reader of the screen listens.
    QAccessible::setActive(true);
    ASSERT_TRUE(eventually([] { return QAccessible::isActive(); }));
    // Static because the update handler is a plain function pointer, so the lambda below cannot
    // capture anything.
    static QList<std::pair<QAccessible::Event, QString>> told;
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        const QAccessible::Event type = event->type();
        if (type == QAccessible::PopupMenuStart || type == QAccessible::Focus ||
            type == QAccessible::PopupMenuEnd)
            told << std::pair(type, event->accessibleInterface()->text(QAccessible::Name));
    });
    StatusMenuWindow menu("Quit Tavrin", QKeySequence(Qt::CTRL | Qt::Key_Q));
    int chosen = 0;
    QObject::connect(&menu, &StatusMenuWindow::chosen, [&] { ++chosen; });
    QAccessibleInterface* const popup = QAccessible::queryAccessibleInterface(&menu);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->role(), QAccessible::PopupMenu);
    // An ASSERT, because child(0) is dereferenced further down.
    ASSERT_EQ(popup->childCount(), 1);
    QAccessibleInterface* const entry = popup->child(0);
    EXPECT_EQ(entry->parent(), popup);
    EXPECT_EQ(popup->indexOfChild(entry), 0);
    EXPECT_EQ(entry->role(), QAccessible::MenuItem);
    EXPECT_EQ(entry->text(QAccessible::Name), "Quit Tavrin");
    EXPECT_EQ(entry->text(QAccessible::Accelerator),
              QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText));
    // Readers follow a pop-up by its events: it opens, its entry takes the focus on a key, and it closes.
    menu.popUp({100, 100});
    ASSERT_TRUE(eventually([&] { return menu.isExposed(); }));
    QAccessibleInterface* const program = QAccessible::queryAccessibleInterface(qApp);
    QList<QAccessibleInterface*> programWindows;
    for (int index = 0; index < program->childCount(); ++index)
        programWindows << program->child(index);
    // A reader that walks down from the application object must be able to reach the pop-up as
    // well.
    EXPECT_TRUE(programWindows.contains(popup));
    // Opening the menu selects nothing; the first Down key moves the focus to the entry.
    EXPECT_FALSE(entry->state().focused);
    QTest::keyClick(&menu, Qt::Key_Down);
    EXPECT_TRUE(entry->state().focused);
    QTest::keyClick(&menu, Qt::Key_Escape);
    // Removed before the menu is destroyed, so that neither its end nor a later test adds to the
    // list.
    QAccessible::installUpdateHandler(nullptr);
    const QList<std::pair<QAccessible::Event, QString>> expected{{QAccessible::PopupMenuStart, "Tavrin"},
                                                                 {QAccessible::Focus, "Quit Tavrin"},
                                                                 {QAccessible::PopupMenuEnd, "Tavrin"}};
    // Comparing the whole list also catches events that are repeated or out of order.
    EXPECT_EQ(told, expected);

    ASSERT_NE(entry->actionInterface(), nullptr);
    // The action works through the interface even after Escape has closed the menu. A count of 1
    // also shows that neither Down nor Escape chose the entry.
    entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(chosen, 1);
}

// The program sets its own texts in the kit's face; the menu beside the desktop's keeps the desktop's.
TEST(StatusItem, ItsOwnMenuIsSetInTheDesktopsFace) {
    // The menu is never shown; its width is enough, as it follows from the text and the face it is
    // set in.
    const auto width = [] {
        return StatusMenuWindow("Quit Tavrin", QKeySequence(Qt::CTRL | Qt::Key_Q)).width();
    };
    const QFont desktop = QGuiApplication::font();
    const int inTheDesktopsFace = width();
    QFont kit = desktop;
    kit.setFamily("JetBrains Mono");
    QGuiApplication::setFont(kit);
    const int inTheKitsFace = width();
    // Restored before the check, so later tests run with the desktop's font whatever the outcome.
    QGuiApplication::setFont(desktop);
    EXPECT_EQ(inTheKitsFace, inTheDesktopsFace);
}
