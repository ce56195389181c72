#pragma once

#include <QObject>
#include <QRegion>

#include <memory>

class QWindow;

/// What the window system does for the island's window beyond drawing it. Areas are in the window's points.
class Panel : public QObject {
    Q_OBJECT

public:
    /// Shows the window above all ordinary ones, without giving it the keyboard.
    virtual void show() = 0;
    /// The pointer passes through everything outside this area.
    virtual void setInputArea(const QRect& area) = 0;

    /// False where the desktop cannot blend windows, so that only the drawn area may be shown.
    virtual bool isTranslucent() const = 0;
    virtual void setDrawnArea(const QRegion& area) = 0;
    virtual bool canBlur() const = 0;
    virtual void setBlurArea(const QRegion& area) = 0;

    /// Moves and clicks elsewhere are reported only while asked for, since each one wakes the program.
    virtual void setWatchesDesktop(bool watches) = 0;
    /// If the window has the keyboard, gives it back to whoever had it before.
    virtual void releaseKeyboard() = 0;
    /// While set, the windows that appear lie above the panel.
    virtual void setMakesWay(bool makesWay) = 0;

signals:
    /// Anywhere on the desktop, over the window too.
    void desktopPointerMoved();
    void desktopClicked();
    void abilitiesChanged();
};

/// Turns a window that is not shown yet into a panel.
class PanelMaker {
public:
    virtual ~PanelMaker() = default;
    virtual std::unique_ptr<Panel> makePanel(QWindow& window) = 0;
};
