#pragma once

#include "linux/XConnection.h"

#include <QImage>
#include <QRasterWindow>
#include <QTimer>

#include <memory>

/// The status item's icon docked in a system tray of the older kind, which embeds a small window of ours.
class TrayIconWindow : public QRasterWindow {
    Q_OBJECT

public:
    TrayIconWindow(QImage icon, QString toolTip);
    ~TrayIconWindow() override;

    /// Docks in the tray of this screen if there is one now, and again whenever a tray starts.
    void dock();

signals:
    /// A click asked for the menu, at this point of the screen.
    void menuAsked(QPoint position);

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void received(const xcb_generic_event_t& event);
    void requestDock();
    void showToolTip();

    QImage m_icon;
    /// The icon at the size of its slot.
    QImage m_drawnIcon;
    QString m_toolTip;
    QTimer m_toolTipDelay;
    std::unique_ptr<QRasterWindow> m_toolTipWindow;
    XConnection m_x;
    xcb_atom_t m_selection = XCB_NONE;
    xcb_window_t m_tray = XCB_NONE;
    bool m_isWanted = false;
};
