#pragma once

#include "kit/PaintedItem.h"

/// The day's half hours as a row of small rounded bars, one colour each, with a point between two bars. One
/// item draws them all, which costs a page that is built at every showing far less than an item a bar.
class DayTimeline : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList colours MEMBER m_colours NOTIFY lookChanged)

public:
    static constexpr double radius = 2;

    /// The left edge and the width of each bar, in whole points.
    static QList<std::pair<int, int>> bars(qsizetype count, double width);

    void paint(QPainter* painter) override;

private:
    QVariantList m_colours;
};
