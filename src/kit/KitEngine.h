#pragma once

#include "kit/FrameTicker.h"
#include "kit/Overlays.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <map>

class Clock;
class Workspace;

/// The QML engine of all views, with what the kit's controls need from outside.
class KitEngine : public QQmlEngine {
    Q_OBJECT

public:
    KitEngine(Clock& clock, Workspace& workspace);

    /// Sets up rendering and type for the process, before the first window is made.
    static void prepareProcess();
    /// The engine that made a QML object.
    static KitEngine& of(const QObject& object);
    /// The address of a component named as in "Shelf/ShelfView".
    static QUrl componentUrl(const QString& component);

    /// Otherwise Qt drops a type that nothing shows, and memory grows each time that it loads it again.
    void keepCompiled(const QString& component);

    Clock& clock() const { return m_clock; }
    Workspace& workspace() const { return m_workspace; }
    Overlays& overlays() const { return m_overlays; }
    FrameTicker& frames() const { return m_frames; }

private:
    Clock& m_clock;
    Workspace& m_workspace;
    Overlays& m_overlays = *new Overlays(this);
    // Its subscribers are items of this engine, which go before its children.
    FrameTicker& m_frames = *new FrameTicker(m_clock, this);
    std::map<QString, QQmlComponent> m_compiled;
};
