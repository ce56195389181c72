#include "kit/KitEngine.h"

#include <QQuickWindow>

KitEngine::KitEngine(Clock& clock, Workspace& workspace) : m_clock(clock), m_workspace(workspace) {
    addImportPath("qrc:/qt/qml");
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
