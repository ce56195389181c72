#pragma once

#include "kit/View.h"

#include <QPointer>
#include <QQuickItem>

/// Shows a `View`, and fades from one to the next.
class ViewHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(View view READ view WRITE setView NOTIFY viewChanged)
    /// Whether the view keeps its own size, in the middle, instead of filling the host.
    Q_PROPERTY(bool centred MEMBER m_centred NOTIFY viewChanged)
    /// Whether a view fades in also where there was none before it.
    Q_PROPERTY(bool fadesIn MEMBER m_fadesIn NOTIFY viewChanged)

public:
    const View& view() const { return m_view; }
    void setView(const View& view);

signals:
    void viewChanged();

private:
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& before) override;
    void rebuild();
    QQuickItem* build();
    void arrange();

    View m_view;
    bool m_centred = false;
    bool m_fadesIn = false;
    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_leaving;
};
