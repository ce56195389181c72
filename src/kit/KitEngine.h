#pragma once

#include "kit/AnimationClock.h"
#include "kit/FrameTicker.h"
#include "kit/Overlays.h"
#include "kit/Pasting.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <map>

class Clock;
class PasteboardReader;
class PointerMoves;
class Workspace;

/// The QML engine of all views, with what the kit's controls need from outside.
class KitEngine : public QQmlEngine {
    Q_OBJECT

public:
    /// `clipboard` and `selection` read for the text fields alone, since their answers go to whoever asked
    /// last.
    KitEngine(Clock& clock, Workspace& workspace, PasteboardReader& clipboard, PasteboardReader& selection);
    /// Deletes first what waits to be deleted: Qt gives the rows that a list lets go to the application, to
    /// be deleted later, and they still use this engine and its clock.
    ~KitEngine() override;

    /// Sets up rendering and type for the process, before the first window is made.
    static void prepareProcess();
    /// Once the first window shows, when Qt has read them, takes back the settings that `prepareProcess`
    /// put in the environment, which the programs that we start would otherwise inherit.
    static void settleProcess();
    /// The engine that made a QML object.
    static KitEngine& of(const QObject& object);
    /// The address of a component named as in "Shelf/ShelfView".
    static QUrl componentUrl(const QString& component);

    /// Otherwise Qt drops a type that nothing shows, and memory grows each time that it loads it again.
    void keepCompiled(const QString& component);

    Clock& clock() const { return m_clock; }
    Workspace& workspace() const { return m_workspace; }
    Overlays& overlays() const { return m_overlays; }
    Pasting& pasting() const { return m_pasting; }
    FrameTicker& frames() const { return m_frames; }
    AnimationClock& animations() const { return m_animations; }
    /// Null where the pointer's moves cannot be heard, and views that follow it have to look for it.
    PointerMoves* pointerMoves() const { return m_pointerMoves; }
    void setPointerMoves(PointerMoves* moves) { m_pointerMoves = moves; }

private:
    Clock& m_clock;
    Workspace& m_workspace;
    Overlays& m_overlays = *new Overlays(this);
    Pasting& m_pasting;
    // Its subscribers are items of this engine, which go before its children.
    FrameTicker& m_frames = *new FrameTicker(m_clock, this);
    // Installed for the thread while the engine lives, so a thread has one engine at a time.
    AnimationClock& m_animations = *new AnimationClock(this);
    std::map<QString, QQmlComponent> m_compiled;
    PointerMoves* m_pointerMoves = nullptr;
};
