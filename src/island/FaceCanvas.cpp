/*
 * Derives the face from the mood and time set from outside, with no timer of its own. Either
 * property changing runs pose(), which rounds the result and requests a repaint if it differs from
 * the last. paint() then draws the stored pose.
 */
#include "island/FaceCanvas.h"

#include "core/Assign.h"
#include "kit/Symbols.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr double eyeGap = 5;

double glance() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? FacePose::lookOffset(QCursor::pos().x(), screen->geometry()) : 0;
}

/// Steps finer than an eighth of a point cannot be seen, and each would cost a frame.
double coarse(double value) {
    // 1.3 becomes 10.4, rounds to 10 and gives 1.25.
    return std::round(value * 8) / 8;
}

} // namespace

FaceCanvas::FaceCanvas() {
    setImplicitSize(26, 14);
    connect(this, &FaceCanvas::momentChanged, this, &FaceCanvas::pose);
}

void FaceCanvas::pose() {
    const auto mood = IslandMood(m_mood);
    // The other moods ignore the glance, so the pointer is read for the idle face alone.
    FacePose pose = FacePose::at(mood, m_time, mood == IslandMood::idle ? glance() : 0);
    pose.offset = {coarse(pose.offset.x()), coarse(pose.offset.y())};
    // The width needs no rounding, as it is fixed for each mood.
    pose.eye.setHeight(coarse(pose.eye.height()));
    if (assign(m_pose, pose))
        update();
}

void FaceCanvas::paint(QPainter* painter) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_pose.colour);
    for (const int side : {-1, 1}) {
        QRectF eye({}, m_pose.eye);
        eye.moveCenter(boundingRect().center() + m_pose.offset +
                       QPointF(side * (eye.width() + eyeGap) / 2, 0));
        // Half the shorter side gives round ends at any openness: 2.25 for an eye of 4.5 by 8, and
        // 0.5 once it has shut to a height of 1.
        const double radius = qMin(eye.width(), eye.height()) / 2;
        if (m_pose.hasChevrons)
            Symbols::draw(*painter, "chevron.up", eye.center(), 7, 2 * QFont::Black, m_pose.colour);
        else
            painter->drawRoundedRect(eye, radius, radius);
    }
}
