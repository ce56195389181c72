#include "island/LayerPicture.h"

#include <QQuickWindow>
#include <QSGDynamicTexture>
#include <QSGImageNode>
#include <QSGTextureProvider>

namespace {

/// Takes the picture anew before each frame that needs it, as the source's own node would.
class TakingNode : public QSGNode {
public:
    explicit TakingNode(QSGImageNode* image) : m_image(image) {
        setFlag(UsePreprocess);
        appendChildNode(image);
    }

    QSGImageNode* image() const { return m_image; }

    void preprocess() override {
        auto* texture = qobject_cast<QSGDynamicTexture*>(m_image->texture());
        if (!texture || !texture->updateTexture())
            return;
        m_image->setSourceRect(QRectF(QPointF(), texture->textureSize()));
        m_image->markDirty(DirtyMaterial);
    }

private:
    QSGImageNode* m_image;
};

} // namespace

LayerPicture::LayerPicture() {
    setFlag(ItemHasContents);
}

void LayerPicture::setSource(QQuickItem* source) {
    if (source == m_source)
        return;
    if (m_source)
        m_source->disconnect(this);
    m_source = source;
    // The source's picture goes with the source's window, and with the source itself, which tells of that
    // too: the node lets go of the picture at the next frame's sync, before the picture is deleted.
    if (source)
        connect(source, &QQuickItem::windowChanged, this, &QQuickItem::update);
    update();
    emit sourceChanged();
}

QSGNode* LayerPicture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    QSGTextureProvider* provider = m_source && m_source->window() == window() && m_source->isTextureProvider()
                                       ? m_source->textureProvider()
                                       : nullptr;
    if (provider != m_provider) {
        if (m_provider)
            m_provider->disconnect(this);
        m_provider = provider;
        // The source may make its picture after this item's sync, and then tells.
        if (provider)
            connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update,
                    Qt::QueuedConnection);
    }
    QSGTexture* texture = provider ? provider->texture() : nullptr;
    if (!texture) {
        delete node;
        return nullptr;
    }
    auto* taking = static_cast<TakingNode*>(node);
    if (!taking)
        taking = new TakingNode(window()->createImageNode());
    QSGImageNode* image = taking->image();
    image->setTexture(texture);
    image->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    image->setRect(boundingRect());
    image->setSourceRect(QRectF(QPointF(), texture->textureSize()));
    return taking;
}

// This item has left its window, whose scene graph the provider belongs to.
void LayerPicture::releaseResources() {
    if (m_provider)
        m_provider->disconnect(this);
    m_provider = nullptr;
}
