#include "kit/Symbol.h"

#include "kit/Symbols.h"

Symbol::Symbol() {
    const auto resize = [this] { setImplicitSize(Symbols::side(m_size), Symbols::side(m_size)); };
    connect(this, &PaintedItem::lookChanged, this, resize);
    resize();
}

// Hidden, it is not drawn, as the window would draw it all the same; it is drawn once it shows. Not through
// `visibleChanged`, which the item also sends from its destructor, after this part of it is gone.
void Symbol::itemChange(ItemChange change, const ItemChangeData& value) {
    PaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue)
        update();
}

void Symbol::paint(QPainter* painter) {
    if (!isVisible())
        return;
    if (m_multicolour && Symbols::drawInColour(*painter, m_name, boundingRect().center(), m_size))
        return;
    Symbols::draw(*painter, m_name, boundingRect().center(), m_size, m_weight, m_color);
}
