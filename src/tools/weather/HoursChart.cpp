/*
 * Draws hourly values as a line with dots over rain bars, and gives the places for the captions.
 * Line, bars and captions share one mapping from hour to point, so they stay aligned at any size.
 */
#include "tools/weather/HoursChart.h"

#include "kit/Ink.h"

HoursChart::HoursChart() {
    // The places of the captions depend on the size, so a resize must announce them anew.
    connect(this, &QQuickItem::widthChanged, this, &PaintedItem::lookChanged);
    connect(this, &QQuickItem::heightChanged, this, &PaintedItem::lookChanged);
}

double HoursChart::step() const {
    // Ten pixels stay free at each end. With 25 hours and a width of 260 a step is 240 / 24 = 10.
    // The lower bound of 1 avoids dividing by zero for a single hour.
    return (width() - 20) / double(qMax(m_hours.size() - 1, 1));
}

QPointF HoursChart::point(qsizetype hour) const {
    // Depth 0 lies at 20, which leaves room for a caption, and depth 1 lies 8 above the bottom
    // edge.
    return {10 + double(hour) * step(), 20 + field(hour, "depth").toDouble() * (height() - 28)};
}

QVariantList HoursChart::captions() const {
    QVariantList captions;
    for (qsizetype i = 0; i < m_hours.size(); ++i)
        if (const QString text = field(i, "text").toString(); !text.isEmpty())
            captions << QVariantMap{{"id", i}, {"text", text}, {"x", point(i).x()}, {"y", point(i).y() - 11}};
    return captions;
}

void HoursChart::paint(QPainter* painter) {
    const QColor rainColour = Ink::alpha(Ink::rgb(0.61, 0.77, 1), 0.35);
    const double barWidth = qMax(step() / 2, 3.0);
    QPolygonF line;
    for (qsizetype i = 0; i < m_hours.size(); ++i) {
        line << point(i);
        const double bar = field(i, "rain").toDouble() * (height() - 10);
        if (bar > 0)
            painter->fillRect(QRectF(line[i].x() - barWidth / 2, height() - bar, barWidth, bar), rainColour);
    }

    painter->setPen(QPen(Ink::primary(), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPolyline(line);

    painter->setPen(Qt::NoPen);
    for (qsizetype i = 0; i < line.size(); ++i) {
        // The first hour stands out in full white.
        painter->setBrush(Ink::white(i == 0 ? 1 : 0.6));
        painter->drawEllipse(line[i], 2.5, 2.5);
    }
}
