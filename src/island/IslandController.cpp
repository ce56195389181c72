#include "island/IslandController.h"

#include "core/Assign.h"
#include "framework/Services.h"
#include "framework/ToolRegistry.h"
#include "island/TabSymbol.h"
#include "kit/KitEngine.h"
#include "kit/Symbols.h"
#include "kit/Type.h"
#include "platform/Haptics.h"
#include "platform/Panel.h"

#include <QCursor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QWindow>

#include <algorithm>
#include <malloc.h>
#include <sys/mman.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <ranges>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr auto closeDelay = 350ms;
constexpr auto releaseDelay = 2s;
constexpr auto warmUpDelay = 1s;
/// About what an opening's frames allocate at once, in pictures of the whole panel.
constexpr int framesPanels = 5;
constexpr size_t pageBytes = 4096;
constexpr QRect wholePanel({}, IslandLayout::panelSize);

size_t panelBytes(double ratio) {
    const QSize pixels = IslandLayout::panelSize * ratio;
    return size_t(pixels.width()) * size_t(pixels.height()) * 4;
}

/// Has the kernel hand out and clear the block's pages now, in one call rather than a fault for each, which
/// takes several times as long. A kernel without that call gets a write to each page.
void takePages(void* block, size_t bytes) {
    const auto address = reinterpret_cast<uintptr_t>(block);
    const uintptr_t start = (address + pageBytes - 1) & ~(pageBytes - 1);
    const uintptr_t end = (address + bytes) & ~(pageBytes - 1);
    if (end > start && madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE) == 0)
        return;
    // Out of memory, the writes would only bring on the kernel's killer, for memory that is merely taken
    // ahead.
    if (end > start && errno != EINVAL)
        return;
    // Not from `calloc`: the compiler would take a block cleared whole for one, which touches no page.
    for (size_t page = 0; page < bytes; page += pageBytes)
        static_cast<volatile char*>(block)[page] = 0;
}

} // namespace

IslandController::IslandController(const ScreenInfo& screen, ToolRegistry& registry, const Services& services,
                                   IslandLinks links, KitEngine& engine)
    : m_registry(registry),
      m_services(services),
      m_engine(engine),
      m_overlays(engine.overlays()),
      m_model({NotchGeometry::notchSize(screen)}, registry, services, std::move(links)) {
    m_window.setTitle("Tavrin");
    m_window.setColor(Qt::transparent);
    const int left = screen.frame.x() + (screen.frame.width() - wholePanel.width()) / 2;
    m_window.setGeometry(wholePanel.translated(left, screen.frame.y()));
    m_panel = services.panels.makePanel(m_window);

    shapePanel();
    followFrame();
    buildRootView();
    installMonitors();
    m_panel->show();
    m_pendingRelease = services.clock.delay(warmUpDelay, [this] { warmUp(); });
}

IslandController::~IslandController() {
    qApp->removeEventFilter(this);
    m_window.disconnect(this);
    m_overlays.disconnect(this);
    m_panel->releaseKeyboard();
}

void IslandController::buildRootView() {
    QQmlComponent component(&m_engine, KitEngine::componentUrl("Island/IslandRootView"));
    m_rootView.reset(component.createWithInitialProperties(
        {{"model", QVariant::fromValue(&m_model)}, {"parent", QVariant::fromValue(m_window.contentItem())}}));
    if (!m_rootView)
        qWarning("%s", qPrintable(component.errorString()));
}

void IslandController::installMonitors() {
    qApp->installEventFilter(this);
    connect(&m_model, &IslandViewModel::toggleRequested, this,
            [this] { setExpanded(!m_model.isExpanded()); });
    connect(&m_model, &IslandViewModel::changed, this, &IslandController::followFrame);
    connect(&m_registry, &ToolRegistry::changed, this, [this] {
        m_panel->setMakesWay(std::ranges::any_of(m_registry.tools(), &IslandTool::showsDialog));
    });
    connect(&m_overlays, &Overlays::menuChanged, this, &IslandController::followFrame);
    connect(&m_overlays, &Overlays::coveredAreaChanged, this, &IslandController::shapePanel);
    connect(m_model.animatedFrame(), &AnimatedFrame::changed, this, &IslandController::shapePanel);
    connect(m_panel.get(), &Panel::abilitiesChanged, this, &IslandController::shapePanel);
    connect(m_panel.get(), &Panel::desktopClicked, this, &IslandController::clickedDesktop);
    const auto checkOutside = [this] {
        if (m_model.isExpanded() && !pointerIsInside())
            mouseMoved(m_pointer);
    };
    connect(m_panel.get(), &Panel::desktopPointerMoved, this, checkOutside);
    // Under Wayland, losing the keys is the only sign of a click on another program.
    connect(&m_window, &QWindow::activeChanged, this, checkOutside);
}

// Our other windows, such as the screen ruler, may lie over the open island, which follows the pointer and
// takes Escape there too.
bool IslandController::filterOtherWindow(QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
        mouseMoved(m_window.mapFromGlobal(static_cast<QSinglePointEvent*>(event)->globalPosition()));
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
           escapePressed();
}

bool IslandController::eventFilter(QObject* receiver, QEvent* event) {
    if (receiver != &m_window)
        return receiver->isWindowType() && m_model.isExpanded() && filterOtherWindow(event);
    switch (event->type()) {
    case QEvent::MouseMove:
        mouseMoved(static_cast<QMouseEvent*>(event)->position());
        break;
    // Qt drops a move to where it last saw the pointer, so entering counts too, unless it was the island that
    // came to the pointer.
    case QEvent::Enter:
        if (const QPointF entry = static_cast<QEnterEvent*>(event)->position();
            entry.toPoint() != m_restingPointer)
            mouseMoved(entry);
        break;
    // Another program's drag sends no mouse events.
    case QEvent::DragEnter:
    case QEvent::DragMove:
        mouseMoved(static_cast<QDragMoveEvent*>(event)->position());
        break;
    case QEvent::Leave:
        // A window that is cut to its outline also loses a pointer that has not moved.
        if (!m_pointer || pointerIsInside() || m_pointer->toPoint() != cursor())
            mouseMoved(std::nullopt);
        break;
    case QEvent::DragLeave:
        mouseMoved(std::nullopt);
        break;
    case QEvent::KeyPress:
        return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && escapePressed();
    default:
        break;
    }
    return false;
}

void IslandController::setExpanded(bool open) {
    if (open == m_model.isExpanded())
        return;
    m_pendingClose.reset();
    m_pendingRelease.reset();
    if (open) {
        m_services.haptics.play(Haptics::Pattern::alignment);
        keepFramesPictures(m_window.devicePixelRatio());
        takeFramesMemoryAhead(m_window.devicePixelRatio());
    }
    m_model.setExpanded(open);
    disconnect(m_firstFrame);
    if (open) {
        buildContentAfterFirstFrame();
    } else {
        m_overlays.closeMenu();
        m_registry.setShowingAllTools(false);
        m_registry.setBackTarget(std::nullopt);
        m_panel->releaseKeyboard();
        m_hoverCanOpen = !pointerIsInside();
        // An opening before the warm-up put it off, until now.
        m_pendingRelease =
            m_services.clock.delay(releaseDelay, [this] { m_isWarm ? releaseMemory() : warmUp(); });
    }
    m_panel->setWatchesDesktop(open);
    setInputArea(hitRect());
}

// The island's first open frame would show its content wholly transparent, so the content is built once that
// frame is out: building it then takes the time in which the island waits for its next step, instead of
// holding back the first.
void IslandController::buildContentAfterFirstFrame() {
    if (!m_window.isExposed())
        return m_model.buildContent();
    m_firstFrame = connect(&m_window, &QQuickWindow::frameSwapped, this, [this] {
        disconnect(m_firstFrame);
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_model.buildContent();
                // The build held the opening's steps back; the frame that shows the content shows them caught
                // up.
                m_engine.animations().catchUp();
            },
            Qt::QueuedConnection);
    });
}

// Once, soon after launch: the first opening would otherwise wait for the open island's types and the
// selected page's to be compiled, for the desktop's typefaces to be listed (fontconfig reads its whole
// configuration for that, a third of the first opening's work), for the tab row's and the page's symbols to
// be rendered from their icons, for QML's tables of the enumerations that the views name, for the faces that
// it shows to be set up and for their glyphs to be rasterised, for the cursor theme to be read, and be slower
// than all others. The starter tabs' pages would wait for their own faces. The list costs the closed island
// about a megabyte, the faces less than two (the pages' own, without glyphs, a fifth of one), the glyphs, the
// symbols and the tables a few hundred kilobytes each.
void IslandController::warmUp() {
    m_isWarm = true;
    QFontDatabase::families();
    const double ratio = m_window.devicePixelRatio();
    for (const IslandTool* tool : m_registry.visibleTabs())
        Symbols::prepare(tool->symbol(), TabSymbol::size, TabSymbol::weight, ratio);
    Symbols::prepare(TabSymbol::allTools(), TabSymbol::size, TabSymbol::weight, ratio);
    m_registry.selectedTool().prepareExpandedView(ratio);
    for (const char* ahead : {"Island/EnumsAhead", "Island/FacesAhead", "Island/PageFacesAhead"}) {
        QQmlComponent component(&m_engine, KitEngine::componentUrl(ahead));
        const std::unique_ptr<QObject> made(component.create());
        if (!made)
            continue;
        // The faces' texts: their glyphs are rasterised and measured once the faces are set up.
        const QString letters = made->property("letters").toString();
        for (const QObject* text : made->findChildren<QObject*>()) {
            const QVariant font = text->property("font");
            if (!font.isValid())
                continue;
            m_facesAhead.append(font.value<QFont>());
            if (!letters.isEmpty())
                Type::prepareGlyphs(m_facesAhead.last(), letters, ratio);
        }
        for (const QVariant& symbol : made->property("symbols").toList())
            if (const QVariantList named = symbol.toList(); named.size() == 3)
                Symbols::prepare(named[0].toString(), named[1].toDouble(), named[2].toInt(), ratio);
    }
    prepareCursors(m_window.screen());
    m_engine.keepCompiled("Island/ExpandedIslandContent");
    if (const View page = m_registry.selectedTool().expandedView(); !page.component.isEmpty())
        m_engine.keepCompiled(page.component);
    releaseMemory();
}

// The display's cursor theme is read, and each shape loaded from it for a screen, when a window there first
// shows that shape, as the island does once it has opened under the pointer. A window on the island's screen
// that is never mapped takes them, so that no pointer changes shape.
void IslandController::prepareCursors(QScreen* screen) {
    QWindow unseen(screen);
    unseen.create();
    for (const Qt::CursorShape shape : {Qt::ArrowCursor, Qt::IBeamCursor})
        unseen.setCursor(shape);
}

// The frames of an opening make pictures of the island's growing size, such as the window's own buffer for
// what it sends to the display: at scale 2 up to 6 MB each. By default the allocator
// maps many of them anew, and gives back the top of its heap as soon as twice the largest lies free, so that
// the kernel cleared their pages again at most frames. Kept in the heap, the next frame reuses them; the
// island still gives them back once it has closed.
void IslandController::keepFramesPictures(double ratio) {
    const size_t bytes = panelBytes(ratio);
    mallopt(M_MMAP_THRESHOLD, int(std::min<size_t>(2 * bytes, 32 << 20)));
    mallopt(M_TRIM_THRESHOLD, int(std::min<size_t>((framesPanels + 1) * bytes, 64 << 20)));
}

// The memory that those pictures take was given back when the island last closed, or was never taken, so the
// kernel would hand out and clear each of its pages while a frame waits: at scale 2 over 7,000 of them in a
// first opening. A helper thread takes as much ahead, while the island builds its content, and leaves it free
// in the heap, where the frames' pictures find it. The application keeps the allocator to one arena, so the
// helper's blocks are the main thread's heap. One helper at a time.
void IslandController::takeFramesMemoryAhead(double ratio) {
    static std::atomic_bool busy = false;
    if (busy.exchange(true))
        return;
    // A process that may start no more threads opens without the memory ahead: an exception must not leave
    // through the event loop.
    try {
        std::thread([bytes = panelBytes(ratio)] {
            std::vector<void*> blocks(framesPanels);
            for (void*& block : blocks)
                if ((block = malloc(bytes)))
                    takePages(block, bytes);
            for (void* block : std::views::reverse(blocks))
                free(block);
            busy = false;
        }).detach();
    } catch (const std::system_error&) {
        busy = false;
    }
}

// A closed island allocates too little for the script heap or the allocator to give back by themselves what
// its pages used.
void IslandController::releaseMemory() {
    m_engine.collectGarbage();
    malloc_trim(0);
}

void IslandController::mouseMoved(std::optional<QPointF> pointer) {
    m_pointer = pointer;
    m_restingPointer.reset();
    setInputArea(hitRect());
    if (pointerIsInside()) {
        m_pendingClose.reset();
        if (m_hoverCanOpen && !m_model.isExpanded() && pointerIsOverOpeningArea()) {
            m_hoverCanOpen = false;
            setExpanded(true);
        }
        return;
    }

    m_hoverCanOpen = true;
    const auto mayClose = [this] { return !isEditing() && !toolKeepsOpen() && !m_overlays.hasOpenMenu(); };
    if (!m_model.isExpanded() || m_pendingClose || !mayClose())
        return;
    m_pendingClose = m_services.clock.delay(closeDelay, [this, mayClose] {
        m_pendingClose.reset();
        if (mayClose())
            setExpanded(false);
    });
}

void IslandController::clickedDesktop() {
    // The click can be heard of before the move that led to it, so the pointer is asked for afresh.
    const QPoint click = cursor();
    if (m_inputArea.contains(click) && (m_panel->isTranslucent() || drawnArea().contains(click)))
        return;
    m_overlays.closeMenu();
    if (!toolKeepsOpen())
        setExpanded(false);
}

bool IslandController::escapePressed() {
    if (!m_model.isExpanded())
        return false;
    if (m_overlays.hasOpenMenu())
        m_overlays.closeMenu();
    else
        setExpanded(false);
    return true;
}

QPoint IslandController::cursor() const {
    return m_window.mapFromGlobal(QCursor::pos());
}

QRegion IslandController::outline() {
    return m_model.animatedFrame()->outline().toFillPolygon().toPolygon();
}

QRegion IslandController::drawnArea() {
    return outline() + m_overlays.coveredArea();
}

QRect IslandController::hitRect() const {
    if (m_overlays.hasOpenMenu())
        return wholePanel;
    const double sides = m_model.isExpanded() ? 0 : 12;
    return m_model.frame().rect().adjusted(-sides, -4, sides, 4).toRect();
}

bool IslandController::pointerIsInside() const {
    return m_pointer && hitRect().contains(qFloor(m_pointer->x()), qFloor(m_pointer->y()));
}

bool IslandController::pointerIsOverOpeningArea() const {
    return m_services.pins.shape() != PinShape::note || m_pointer->y() <= m_model.notch().height() + 2;
}

bool IslandController::toolKeepsOpen() const {
    return !m_registry.showingAllTools() && m_registry.selectedTool().keepsIslandOpen();
}

bool IslandController::isEditing() const {
    const QQuickItem* item = m_window.isActive() ? m_window.activeFocusItem() : nullptr;
    return item && (item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) ||
                    item->property("takesTyping").toBool());
}

void IslandController::setInputArea(const QRect& area) {
    if (assign(m_inputArea, area))
        m_panel->setInputArea(area);
}

// An island that shrinks from under a resting pointer keeps hearing it until it moves; otherwise the window
// system would report that the pointer has left, and the island would close.
void IslandController::followFrame() {
    if (!m_pointer && hitRect() != m_inputArea)
        m_restingPointer = cursor();
    setInputArea(m_pointer && !pointerIsInside() ? m_inputArea | hitRect() : hitRect());
}

void IslandController::shapePanel() {
    m_model.setBlurred(m_panel->canBlur());
    if (m_panel->canBlur())
        m_panel->setBlurArea(m_model.animatedFrame()->glass() > 0 ? outline() : QRegion());
    else if (!m_panel->isTranslucent())
        m_panel->setDrawnArea(drawnArea());
}
