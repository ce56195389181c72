#include "app/AppDelegate.h"

#include "island/IslandController.h"
#include "kit/Symbols.h"
#include "linux/QuitSignals.h"
#include "linux/SingleInstance.h"

#include <QGuiApplication>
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
QImage statusIcon() {
    QImage icon(64, 64, QImage::Format_ARGB32_Premultiplied);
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
    QGuiApplication application(count, arguments);
    QGuiApplication::setApplicationName("Tavrin");
    QGuiApplication::setQuitOnLastWindowClosed(false);
    quitOnSignals();

    AppDelegate delegate;
    return QGuiApplication::exec();
}

AppDelegate::AppDelegate() {
    m_engine.setPointerMoves(&m_linux.pointerMoves);
    buildStatusItem();
    rebuildIsland();
    observeScreens();
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::buildStatusItem() {
    m_statusItem = std::make_unique<StatusItem>(statusIcon(), "Tavrin", "Quit Tavrin",
                                                QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(m_statusItem.get(), &StatusItem::chosen, this, [] { QCoreApplication::exit(); });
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
