#include "island/BuddyFace.h"

#include "core/Assign.h"
#include "kit/KitEngine.h"
#include "kit/Symbols.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr double eyeGap = 5;
/// Shorter than a blink, so that looking this far ahead misses none.
constexpr auto restTime = 250ms;

double glance() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? FacePose::lookOffset(QCursor::pos().x(), screen->geometry()) : 0;
}

/// Steps finer than an eighth of a point cannot be seen, and each would cost a frame.
double coarse(double value) {
    return std::round(value * 8) / 8;
}

/// The idle face looks for the pointer; a face that only blinks sleeps until its next blink.
Clock::Duration restingTime(IslandMood mood, double time) {
    if (mood != IslandMood::focused && mood != IslandMood::alert)
        return restTime;
    const double wait = FacePose::nextBlink(time) - time;
    return std::max(restTime, Clock::Duration(qint64(std::floor(wait * 1000))));
}

} // namespace

BuddyFace::BuddyFace() {
    setFlag(ItemHasContents);
    setImplicitSize(26, 14);
    connect(this, &BuddyFace::moodChanged, this, &BuddyFace::pose);
}

void BuddyFace::componentComplete() {
    QQuickItem::componentComplete();
    pose();
}

void BuddyFace::pose() {
    if (!isComponentComplete())
        return;
    Clock& clock = KitEngine::of(*this).clock();
    const auto mood = IslandMood(m_mood);
    const double time = clock.referenceSeconds(), look = mood == IslandMood::idle ? glance() : 0;
    const FacePose exact = FacePose::at(mood, time, look);

    FacePose pose = exact;
    pose.offset = {coarse(pose.offset.x()), coarse(pose.offset.y())};
    pose.eye.setHeight(coarse(pose.eye.height()));
    const bool hasMoved = assign(m_pose, pose);
    if (hasMoved)
        m_pane.update(boundingRect(), paintOfNow());

    // While it moves it keeps to the frames of the rest of the island, so that they are drawn together.
    if (!hasMoved && exact == FacePose::at(mood, time + restTime / 1.0s, look)) {
        m_frames.reset();
        m_nextPose = clock.delay(restingTime(mood, time), [this] { this->pose(); });
    } else if (!m_frames) {
        m_nextPose.reset();
        m_frames = KitEngine::of(*this).frames().subscribe([this](double) { this->pose(); });
    }
}

void BuddyFace::paint(QPainter& painter, const FacePose& pose, QRectF bounds, RoundedRectStamps& stamps) {
    for (const int side : {-1, 1}) {
        QRectF eye({}, pose.eye);
        eye.moveCenter(bounds.center() + pose.offset + QPointF(side * (eye.width() + eyeGap) / 2, 0));
        const double radius = qMin(eye.width(), eye.height()) / 2;
        if (pose.hasChevrons)
            Symbols::draw(painter, "chevron.up", eye.center(), 7, 2 * QFont::Black, pose.colour);
        else
            stamps.draw(painter, eye, radius, pose.colour);
    }
}

PainterNode::Paint BuddyFace::paintOfNow() const {
    return [pose = m_pose, bounds = boundingRect(), stamps = m_stamps](QPainter& painter) {
        paint(painter, pose, bounds, *stamps);
    };
}

QSGNode* BuddyFace::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    PainterNode& painted = PainterNode::of(node, *window());
    painted.setPaint(boundingRect(), paintOfNow());
    return &painted;
}
