#pragma once

#include "core/Clock.h"
#include "island/IslandViewModel.h"
#include "island/NotchGeometry.h"

#include <QFont>
#include <QList>
#include <QQuickWindow>

class KitEngine;
class Overlays;
class Panel;

/// One island on one screen: its window, and the rules by which the pointer and the keys open and close it.
/// Destroying it tears the island down.
class IslandController : public QObject {
public:
    IslandController(const ScreenInfo& screen, ToolRegistry& registry, const Services& services,
                     IslandLinks links, KitEngine& engine);
    ~IslandController() override;

    IslandViewModel& model() { return m_model; }
    QQuickWindow& window() { return m_window; }

private:
    void buildRootView();
    void installMonitors();
    bool eventFilter(QObject*, QEvent* event) override;
    bool filterOtherWindow(QEvent* event);

    void setExpanded(bool open);
    void buildContentAfterFirstFrame();
    void warmUp();
    static void prepareCursors(QScreen* screen);
    /// Lets the allocator keep the pictures that each frame of the island's motion makes, from one to the
    /// next.
    static void keepFramesPictures(double ratio);
    /// Has the memory for those pictures handed out by the kernel ahead, beside the main thread.
    static void takeFramesMemoryAhead(double ratio);
    void releaseMemory();
    /// None while the pointer is somewhere that the window cannot see.
    void mouseMoved(std::optional<QPointF> pointer);
    void clickedDesktop();
    bool escapePressed();

    QPoint cursor() const;
    QRegion outline();
    QRegion drawnArea();
    QRect hitRect() const;
    bool pointerIsInside() const;
    bool pointerIsOverOpeningArea() const;
    bool toolKeepsOpen() const;
    bool isEditing() const;

    void setInputArea(const QRect& area);
    void followFrame();
    void shapePanel();

    ToolRegistry& m_registry;
    const Services& m_services;
    KitEngine& m_engine;
    Overlays& m_overlays;
    IslandViewModel m_model;
    QQuickWindow m_window;
    std::unique_ptr<Panel> m_panel;
    std::unique_ptr<QObject> m_rootView;
    /// Held so that the faces set up ahead stay set up: Qt drops a face that no text holds once its cache of
    /// faces and glyphs has grown, as it soon does at scale 2, and the next page to show it sets it up again.
    QList<QFont> m_facesAhead;

    std::optional<QPointF> m_pointer;
    /// Where the pointer was, unseen by the window, when the island last changed its size.
    std::optional<QPoint> m_restingPointer;
    QRect m_inputArea;
    bool m_hoverCanOpen = true;
    bool m_isWarm = false;
    Clock::Timer m_pendingClose;
    Clock::Timer m_pendingRelease;
    QMetaObject::Connection m_firstFrame;
};
