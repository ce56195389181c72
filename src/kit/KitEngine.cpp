#include "kit/KitEngine.h"

#include "kit/ActionsAccessible.h"
#include "kit/Type.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QWindow>

#include <algorithm>

namespace {

/// What `prepareProcess` put in the environment, and `settleProcess` takes out again.
QList<const char*>& ownSettings() {
    static QList<const char*> settings;
    return settings;
}

void setUnlessSet(const char* name, const QByteArray& value) {
    if (qEnvironmentVariableIsSet(name))
        return;
    qputenv(name, value);
    ownSettings() << name;
}

} // namespace

KitEngine::KitEngine(Clock& clock, Workspace& workspace, PasteboardReader& clipboard,
                     PasteboardReader& selection)
    : m_clock(clock), m_workspace(workspace), m_pasting(*new Pasting(clipboard, selection, this)) {
    addImportPath("qrc:/qt/qml");
    m_animations.install();
    ActionsAccessible::install();
    // Qt's text controls read the types of every new clipboard on the main thread, each waiting for an owner
    // that hangs, to tell whether they could paste. Nothing here asks them that, and they paste through
    // `Pasting`.
    QGuiApplication::clipboard()->blockSignals(true);
    // Labels inherit from it that text has no colour fringes, which show on a translucent window. A text that
    // names no face is set in ours, rather than in the desktop's default face, which the first opening would
    // otherwise load though nothing is drawn with it.
    QFont font = QGuiApplication::font();
    font.setFamily(Type::standard());
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QGuiApplication::setFont(font);
}

KitEngine::~KitEngine() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void KitEngine::prepareProcess() {
    // Frames reach the display through shared memory, as Qt does by default: the open island's frames at
    // scale 2 are megabytes each, which a socket would copy twice. The closed island's moving parts cost the
    // same either way.
    // A window asks to be drawn again after an idle time, 5 ms unless told otherwise, which would wake the
    // process a second time for every frame.
    setUnlessSet("QT_QPA_UPDATE_IDLE_TIME", "0");
    // The script engine compiles each function to machine code once it has run three times, and so also
    // what builds a page on its third showing, which then stays for good: a third of a megabyte for code that
    // runs once a visit. What runs at every frame still gets there within two seconds.
    setUnlessSet("QV4_JIT_CALL_THRESHOLD", "50");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow::setDefaultAlphaBuffer(true);
}

// A window reads its idle time at its first request to be drawn, which only a window that shows can make.
void KitEngine::settleProcess() {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const auto shown = std::ranges::find_if(windows, [](QWindow* window) { return window->handle(); });
    if (shown == windows.end())
        return;
    (*shown)->requestUpdate();
    for (const char* name : std::as_const(ownSettings()))
        qunsetenv(name);
    ownSettings().clear();
}

KitEngine& KitEngine::of(const QObject& object) {
    return *static_cast<KitEngine*>(qmlEngine(&object));
}

QUrl KitEngine::componentUrl(const QString& component) {
    return {"qrc:/qt/qml/Tavrin/" + component + ".qml"};
}

void KitEngine::keepCompiled(const QString& component) {
    m_compiled.try_emplace(component, this, componentUrl(component));
}
