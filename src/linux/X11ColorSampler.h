#pragma once

#include "platform/ColorSampler.h"

#include <QTimer>

#include <memory>
#include <vector>

class MagnifierWindow;

/// Samples from still pictures laid over all screens. A click picks and Escape cancels.
class X11ColorSampler final : public ColorSampler {
public:
    X11ColorSampler();
    ~X11ColorSampler() override;

    void show() override;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void coverScreens();
    void finish(const QColor& colour);

    QTimer m_settling;
    std::vector<std::unique_ptr<MagnifierWindow>> m_windows;
};
