#pragma once

#include "kit/PaintedItem.h"

/// A symbol by name, as large and as heavy as text of the same `size` and `weight`, centred in the item.
class Symbol : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY lookChanged)
    Q_PROPERTY(double size MEMBER m_size NOTIFY lookChanged)
    Q_PROPERTY(int weight MEMBER m_weight NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    /// In its own colours, if it is one of the weather symbols that have them.
    Q_PROPERTY(bool multicolour MEMBER m_multicolour NOTIFY lookChanged)

public:
    Symbol();

    void paint(QPainter* painter) override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QString m_name;
    double m_size = 12;
    int m_weight = QFont::Normal;
    QColor m_color = Qt::white;
    bool m_multicolour = false;
};
