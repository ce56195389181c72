#pragma once

#include <QQuickItem>

/// Tells a view once its window has shown the frame that it first appears in, so that what cannot be seen yet
/// (rows below the fold) can be made after that frame rather than hold it back. Where no frame is coming, as
/// in a window that is not on screen, it tells as soon as the event loop turns.
class FirstFrame : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool passed READ passed NOTIFY passedChanged)

public:
    bool passed() const { return m_passed; }

signals:
    void passedChanged();

private:
    void componentComplete() override;
    void pass();

    bool m_passed = false;
    QMetaObject::Connection m_frame;
};
