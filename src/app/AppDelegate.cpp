#include "app/AppDelegate.h"

#include "island/IslandController.h"
#include "kit/Symbols.h"
#include "linux/QuitSignals.h"
#include "linux/SingleInstance.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

#include <cstdio>

#include <malloc.h>

namespace {

/// One arena, the main one, for every thread: the threads other than the main one rarely allocate.
constexpr int arenas = 1;

QList<ScreenInfo> screens() {
    QList<ScreenInfo> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        if (!screen->geometry().isEmpty())
            screens << ScreenInfo{.frame = screen->geometry(),
                                  .isMain = screen == QGuiApplication::primaryScreen()};
    return screens;
}

/// Light with a dark rim, since a tray may have either colour.
QIcon statusIcon() {
    QPixmap icon(64, 64);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    Symbols::draw(painter, "capsule.fill", {32, 32}, 54, QFont::Black, QColor(40, 40, 44));
    Symbols::draw(painter, "capsule.fill", {32, 32}, 48, QFont::Normal, Qt::white);
    painter.end();
    return icon;
}

} // namespace

int AppDelegate::main(char* programName) {
    if (!XConnection::isAvailable()) {
        std::fputs("Tavrin needs a display: no X server or XWayland was found.\n", stderr);
        return 1;
    }
    if (!SingleInstance::claim(XdgWorkspace::supportFolder()))
        return 0;

    // As an argument rather than a variable, which the programs that we start would inherit.
    char option[] = "-platform", platform[] = "xcb";
    char* arguments[] = {programName, option, platform, nullptr};
    int count = 3;
    // Otherwise the allocator makes a new arena for each thread that starts while the others live on, up to
    // eight for each core, keeps each for good, and on a trim gives back none of their tops: the pools'
    // threads, which come and go as pages open, would add to the memory at rest.
    mallopt(M_ARENA_MAX, arenas);
    KitEngine::prepareProcess();
    QApplication application(count, arguments);
    QApplication::setApplicationName("Tavrin");
    QApplication::setQuitOnLastWindowClosed(false);
    quitOnSignals();

    AppDelegate delegate;
    return QApplication::exec();
}

AppDelegate::AppDelegate() {
    buildStatusItem();
    rebuildIsland();
    observeScreens();
}

AppDelegate::~AppDelegate() = default;

// The menu is made on its first showing: its widgets cost memory at rest for a click that may never come.
void AppDelegate::buildStatusItem() {
    m_statusItem.setIcon(statusIcon());
    m_statusItem.setToolTip("Tavrin");
    connect(&m_statusItem, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context)
                    statusMenu().popup(QCursor::pos());
            });
    m_statusItem.show();
}

QMenu& AppDelegate::statusMenu() {
    if (!m_statusMenu) {
        m_statusMenu = std::make_unique<QMenu>();
        m_statusMenu->addAction("Quit Tavrin", Qt::CTRL | Qt::Key_Q, [] { QCoreApplication::exit(); });
    }
    return *m_statusMenu;
}

void AppDelegate::rebuildIsland() {
    m_controller.reset();
    if (const auto screen = NotchGeometry::preferredScreen(screens()))
        m_controller = std::make_unique<IslandController>(*screen, m_catalog.registry(), m_linux.services,
                                                          m_catalog.islandLinks(), m_engine);
    KitEngine::settleProcess();
}

void AppDelegate::observeScreens() {
    const auto observe = [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &AppDelegate::screensChanged);
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &AppDelegate::screensChanged);
    };
    std::ranges::for_each(QGuiApplication::screens(), observe);
    connect(qApp, &QGuiApplication::screenAdded, this, observe);
    connect(qApp, &QGuiApplication::screenAdded, this, &AppDelegate::screensChanged);
    connect(qApp, &QGuiApplication::screenRemoved, this, &AppDelegate::screensChanged);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &AppDelegate::screensChanged);
}

// One change of the arrangement arrives as several signals.
void AppDelegate::screensChanged() {
    m_pendingRebuild = m_linux.clock.delay(100ms, [this] { rebuildIsland(); });
}
