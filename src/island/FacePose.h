#pragma once

#include "framework/IslandMood.h"

#include <QColor>
#include <QRectF>

#include <functional>

/// The mood face at one moment: a pure function of the mood, the time and the pointer.
struct FacePose {
    QSizeF eye;
    QPointF offset;
    QColor colour;
    bool hasChevrons = false;

    /// `look` is the glance towards the pointer, which only the idle face makes.
    static FacePose at(IslandMood mood, double time, double look);
    /// From 0, shut, to 1.
    static double openness(IslandMood mood, double time);
    static double lookOffset(double pointerX, const QRectF& screen);
    /// When the eyes of a face that only blinks next begin to close: `time` itself during a blink.
    static double nextBlink(double time);

    bool operator==(const FacePose&) const = default;
};

/// What the face shows at each moment it wakes, and how long that stays, reading the pointer no more often
/// than the eyes can follow it.
class FaceWatch {
public:
    /// `glance` reads the pointer's look offset now.
    explicit FaceWatch(std::function<double()> glance) : m_glance(std::move(glance)) {}

    struct Step {
        /// Rounded to what can be seen.
        FacePose pose;
        bool hasMoved = false;
        /// Seconds that the pose stays as it is; 0 while it moves from frame to frame.
        double stillFor = 0;
        /// Whether the face wants to hear the pointer's next move.
        bool listens = false;
    };
    Step at(IslandMood mood, double time);

    /// Where the pointer's moves are heard, an idle face looks for it only after one, until it stands still.
    void setHearsMoves(bool hears) { m_hearsMoves = hears; }
    void pointerMoved() { m_heardMove = true; }

private:
    double look(IslandMood mood, double time);

    std::function<double()> m_glance;
    FacePose m_pose;
    double m_look = 0;
    double m_lookTime = 0;
    bool m_hasLook = false;
    bool m_isFollowing = false;
    bool m_hearsMoves = false;
    bool m_heardMove = false;
    /// Since a move was heard, and until a reading shows that the pointer stands still.
    bool m_isPolling = false;
};
