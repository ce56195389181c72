/*
 * Draws the face and schedules its own next look at itself. pose() asks the watch what to show
 * now, hands a changed picture to the pane, then arranges the next wake: a timer while the face
 * rests, the shared frames while it moves, and the pointer's next move if the watch listens. Each
 * wake leads back to pose().
 */
#include "island/BuddyFace.h"

#include "kit/KitEngine.h"
#include "kit/Symbols.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

constexpr double eyeGap = 5;

double glance() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen the face looks straight ahead.
    return screen ? FacePose::lookOffset(QCursor::pos().x(), screen->geometry()) : 0;
}

} // namespace

BuddyFace::BuddyFace() : m_watch(glance) {
    setFlag(ItemHasContents);
    setImplicitSize(26, 14);
    connect(this, &BuddyFace::moodChanged, this, &BuddyFace::pose);
}

void BuddyFace::componentComplete() {
    QQuickItem::componentComplete();
    PointerMoves* moves = KitEngine::of(*this).pointerMoves();
    // Has to precede the first pose: the watch listens only after being told that moves are heard,
    // which is why pose() may use pointerMoves() unchecked.
    m_watch.setHearsMoves(moves && moves->hearsMoves());
    pose();
}

void BuddyFace::pose() {
    // The mood can be set while the item is still being created; componentComplete() makes up for
    // the pose skipped here.
    if (!isComponentComplete())
        return;
    Clock& clock = KitEngine::of(*this).clock();
    const FaceWatch::Step step = m_watch.at(IslandMood(m_mood), clock.referenceSeconds());
    if (step.hasMoved) {
        m_pose = step.pose;
        m_pane.update(boundingRect(), paintOfNow());
    }

    if (!step.listens)
        m_nextMove.reset();
    else if (!m_nextMove)
        m_nextMove = KitEngine::of(*this).pointerMoves()->nextMove([this] {
            // Cleared first, because pose() arranges a new wait only when none is pending.
            m_nextMove.reset();
            m_watch.pointerMoved();
            this->pose();
        });

    // While it moves it keeps to the frames of the rest of the island, so that they are drawn together.
    if (step.stillFor > 0) {
        m_frames.reset();
        // Rounded up so that the delay is never shorter than the rest: 0.2504 s becomes 251 ms.
        const auto wait = Clock::Duration(qint64(std::ceil(step.stillFor * 1000)));
        m_nextPose = clock.delay(wait, [this] { this->pose(); });
    } else if (!m_frames) {
        // Timer and frames exclude each other, so a pending wake is dropped once every frame wakes
        // the face.
        m_nextPose.reset();
        m_frames = KitEngine::of(*this).frames().subscribe([this](double) { this->pose(); });
    }
}

void BuddyFace::paint(QPainter& painter, const FacePose& pose, QRectF bounds, RoundedRectStamps& stamps) {
    for (const int side : {-1, 1}) {
        QRectF eye({}, pose.eye);
        // Eyes 4.5 wide have their centres 4.75 to either side, which leaves the gap of 5 between
        // them.
        eye.moveCenter(bounds.center() + pose.offset + QPointF(side * (eye.width() + eyeGap) / 2, 0));
        const double radius = qMin(eye.width(), eye.height()) / 2;
        if (pose.hasChevrons)
            Symbols::draw(painter, "chevron.up", eye.center(), 7, 2 * QFont::Black, pose.colour);
        else
            stamps.draw(painter, eye, radius, pose.colour);
    }
}

PainterNode::Paint BuddyFace::paintOfNow() const {
    // Captures copies rather than the item, so a paint keeps its picture when the pose moves on.
    return [pose = m_pose, bounds = boundingRect(), stamps = m_stamps](QPainter& painter) {
        paint(painter, pose, bounds, *stamps);
    };
}

QSGNode* BuddyFace::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    PainterNode& painted = PainterNode::of(node, *window());
    painted.setPaint(boundingRect(), paintOfNow());
    return &painted;
}
