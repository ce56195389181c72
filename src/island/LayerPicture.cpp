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

LayerPicture::LayerPicture() { setFlag(ItemHasContents); }

void LayerPicture::setSource(QQuickItem* source) {
    if (source == m_source)
        return;
    m_source = source;
    update();
    emit sourceChanged();
}

QSGNode* LayerPicture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    QSGTextureProvider* provider = m_source && m_source->isTextureProvider() ? m_source->textureProvider() : nullptr;
    if (provider != m_provider) {
        if (m_provider)
            m_provider->disconnect(this);
        m_provider = provider;
        // The source makes its picture at its own first frame, or anew for a new size.
        if (provider)
            connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update, Qt::QueuedConnection);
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

// The picture belongs to the source, which may go first.
void LayerPicture::releaseResources() {
    if (m_provider)
        m_provider->disconnect(this);
    m_provider = nullptr;
}
