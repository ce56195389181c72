#include "kit/KitEngine.h"

#include "kit/ActionsAccessible.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QQuickWindow>

KitEngine::KitEngine(Clock& clock, Workspace& workspace, PasteboardReader& clipboard,
                     PasteboardReader& selection)
    : m_clock(clock), m_workspace(workspace), m_pasting(*new Pasting(clipboard, selection, this)) {
    addImportPath("qrc:/qt/qml");
    ActionsAccessible::install();
    // Qt's text controls read the types of every new clipboard on the main thread, each waiting for an owner
    // that hangs, to tell whether they could paste. Nothing here asks them that, and they paste through
    // `Pasting`.
    QGuiApplication::clipboard()->blockSignals(true);
    // Labels inherit from it that text has no colour fringes, which show on a translucent window.
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QGuiApplication::setFont(font);
}

KitEngine::~KitEngine() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void KitEngine::prepareProcess() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow::setDefaultAlphaBuffer(true);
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
