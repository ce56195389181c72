#pragma once

#include "linux/XConnection.h"
#include "platform/Panel.h"

#include <xcb/shape.h>

/// The island's window on X11: unseen by the window manager, shaped for input, and kept above its windows.
class X11Panel final : public Panel {
public:
    explicit X11Panel(QWindow& window);

    void show() override;
    void setInputArea(const QRect& area) override;
    bool isTranslucent() const override { return m_isTranslucent; }
    void setDrawnArea(const QRegion& area) override;
    bool canBlur() const override { return m_canBlur; }
    void setBlurArea(const QRegion& area) override;
    void setWatchesDesktop(bool watches) override;
    void releaseKeyboard() override;
    void setMakesWay(bool makesWay) override;

private:
    bool eventFilter(QObject*, QEvent* event) override;
    void handle(const xcb_generic_event_t& event);
    void readAbilities();
    void addLeaveSensor();
    void reportLeave();
    void reportClick(xcb_timestamp_t time);
    void stackAboveManagedWindows();
    void stackBelowLockScreen();
    void stack(xcb_window_t sibling, xcb_stack_mode_t side);
    /// From the bottom to the top.
    QList<xcb_window_t> topLevelWindows() const;
    xcb_window_t focusedWindow() const;
    QList<xcb_rectangle_t> inPixels(const QRegion& area) const;
    void setShape(xcb_shape_kind_t kind, const QRegion& area);

    QWindow& m_window;
    XConnection m_x;
    xcb_window_t m_id = XCB_NONE;
    xcb_atom_t m_compositorSelection = XCB_NONE;
    /// While the panel makes way: the windows that were there when it began to.
    std::optional<QList<quint32>> m_earlierClients;
    xcb_window_t m_earlierFocus = XCB_NONE;
    xcb_timestamp_t m_clickTime = XCB_CURRENT_TIME;
    quint32 m_primaryButton = 1;
    bool m_isTranslucent = true;
    bool m_canBlur = false;
};

class X11PanelMaker final : public PanelMaker {
public:
    std::unique_ptr<Panel> makePanel(QWindow& window) override { return std::make_unique<X11Panel>(window); }
};
