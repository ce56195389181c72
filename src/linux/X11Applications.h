#pragma once

#include "linux/DesktopEntries.h"
#include "linux/XConnection.h"
#include "platform/Applications.h"

/// The window manager's clients, joined to the desktop entries.
class X11Applications final : public QObject, public Applications {
public:
    X11Applications();

    std::optional<RunningApplication> frontmost() override;
    QList<RunningApplication> running() override;
    QIcon icon(const QString& bundleID) override;
    void activate(qint32 processID) override;
    void terminate(qint32 processID) override;

private:
    void handle(const xcb_generic_event_t& event);
    void readActiveWindow();
    xcb_window_t frontOrdinaryWindow(xcb_window_t active);
    void askWindowManager(const char* request, xcb_window_t window, quint32 first, quint32 second);
    QList<quint32> ordinaryWindows();
    QList<quint32> windowsOf(qint32 processID);
    RunningApplication describe(xcb_window_t window);
    qint32 processOf(xcb_window_t window);

    XConnection m_x;
    DesktopEntries m_entries;
    bool m_hasActiveWindow = false;
    /// The ordinary window in front, or the last one that was.
    xcb_window_t m_latestWindow = XCB_NONE;
    /// Its application, once somebody has asked.
    std::optional<RunningApplication> m_latestApplication;
};
