#pragma once

#include <QAccessible>
#include <QKeySequence>
#include <QRasterWindow>

/// The status item's pop-up menu of one entry, for panels that leave the menu to the program.
class StatusMenuWindow : public QRasterWindow {
    Q_OBJECT

public:
    StatusMenuWindow(const QString& entry, const QKeySequence& key);

    /// Opens with a corner at this point of the screen, turned up or left where it would leave the screen.
    void popUp(QPoint position);

    QAccessibleInterface* accessibleRoot() const override;

signals:
    void chosen();

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event);
    QRect entryArea() const;
    void highlight(bool isHighlighted);
    void choose();
    void tell(QAccessible::Event event, bool isAboutTheEntry = false);

    QString m_entry;
    QKeySequence m_key;
    bool m_isHighlighted = false;
    /// The release of the click that opened the menu chooses nothing.
    bool m_isArmed = false;
};
