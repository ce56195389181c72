#include "kit/Symbol.h"

#include "kit/Symbols.h"

Symbol::Symbol() {
    const auto resize = [this] { setImplicitSize(Symbols::side(m_size), Symbols::side(m_size)); };
    connect(this, &PaintedItem::lookChanged, this, resize);
    resize();
}

void Symbol::paint(QPainter* painter) {
    if (m_multicolour && Symbols::drawInColour(*painter, m_name, boundingRect().center(), m_size))
        return;
    Symbols::draw(*painter, m_name, boundingRect().center(), m_size, m_weight, m_color);
}
