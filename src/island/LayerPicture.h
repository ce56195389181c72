#pragma once

#include <QPointer>
#include <QQuickItem>

class QSGTextureProvider;

/// Shows the picture that a hidden `ShaderEffectSource` takes of its item, as it was taken. The software
/// renderer's own node for that picture turns a copy of the whole of it upside down at every new picture,
/// which at scale 2 costs a frame of the island's opening more than a millisecond.
class LayerPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The `ShaderEffectSource` whose picture this shows. It need not be visible; unmirrored, its picture
    /// stands the right way up.
    Q_PROPERTY(QQuickItem* source READ source WRITE setSource NOTIFY sourceChanged)

public:
    LayerPicture();

    QQuickItem* source() const { return m_source; }
    void setSource(QQuickItem* source);

signals:
    void sourceChanged();

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void releaseResources() override;

    QPointer<QQuickItem> m_source;
    QPointer<QSGTextureProvider> m_provider;
};
