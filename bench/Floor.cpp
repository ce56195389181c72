// What any Qt Quick program pays: an empty window of the panel's size.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int count, char** arguments) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow::setDefaultAlphaBuffer(true);
    const QGuiApplication application(count, arguments);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
        Window { x: 300; width: 680; height: 530; color: "black"; flags: Qt.BypassWindowManagerHint; visible: true })");
    return QGuiApplication::exec();
}
