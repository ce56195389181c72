#pragma once

#include "island/AnimatedFrame.h"
#include "island/IslandPicture.h"

#include <QQuickItem>

/// The body of the island: black while closed, dark glass with an edge and a shadow while open. It places
/// itself in the panel, no larger than what it draws.
class IslandSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AnimatedFrame* frame READ frame WRITE setFrame)
    Q_PROPERTY(double notchHeight MEMBER m_notchHeight NOTIFY lookChanged)
    /// Whether the desktop blurs what is behind the panel. Where it does not, the glass lets nothing through.
    Q_PROPERTY(bool isBlurred MEMBER m_isBlurred NOTIFY lookChanged)
    /// Whether anything is drawn over the closed island, such as the open island's content as it fades.
    Q_PROPERTY(bool isCovered READ isCovered WRITE setCovered)

public:
    IslandSurface();

    AnimatedFrame* frame() const { return m_frame; }
    void setFrame(AnimatedFrame* frame);
    bool isCovered() const { return m_isCovered; }
    void setCovered(bool covered);

signals:
    void lookChanged();

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void follow();
    /// The closed island's opaque middle, in the item's coordinates; empty while it is open.
    QRectF closedMiddle() const;
    /// Lets the views that move over the closed island draw on their own while it stands still.
    void offerBackdrop();
    IslandPicture::Look look() const;

    AnimatedFrame* m_frame = nullptr;
    double m_notchHeight = 0;
    bool m_isBlurred = false;
    bool m_isCovered = false;
    bool m_isDrawn = false;
    IslandPicture m_picture;
};
