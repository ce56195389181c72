#pragma once

#include <QColor>
#include <QObject>

/// Lets the user point at any pixel of the screen.
class ColorSampler : public QObject {
    Q_OBJECT

public:
    /// Returns at once. While the sampler is showing, asking again changes nothing.
    virtual void show() = 0;

signals:
    /// In sRGB; invalid when the user cancelled.
    void finished(const QColor& colour);
};
