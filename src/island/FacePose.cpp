#include "island/FacePose.h"

#include "kit/Ink.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double scatter(double slot) {
    const double value = std::sin(12.9898 * slot + 78.233) * 43758.5453;
    return value - std::floor(value);
}

constexpr double slotSeconds = 2.6, blinkSeconds = 0.32, pauseSeconds = 0.12;

double blinkStart(double slot) {
    return slotSeconds * slot + 1.1 * scatter(slot);
}

/// One blink in every slot of 2.6 s, at a moment that differs from slot to slot; one in five is doubled.
double blinking(double time) {
    const auto closing = [](double t) {
        return t >= 0 && t <= blinkSeconds ? std::sin(M_PI * t / blinkSeconds) : 0;
    };
    const double slot = std::floor(time / slotSeconds);
    const double local = time - slotSeconds * slot - 1.1 * scatter(slot);
    const double second = scatter(slot + 0.5) > 0.78 ? closing(local - blinkSeconds - pauseSeconds) : 0;
    return 1 - std::max(closing(local), second);
}

/// Springs open, stays awake for a second, droops shut and sleeps.
double dozing(double time) {
    const double x = std::fmod(time, 4.45);
    if (x < 0.35)
        return 1 - std::pow(1 - x / 0.35, 3);
    if (x < 1.35)
        return 1;
    if (x >= 3.55)
        return 0;
    const double u = (x - 1.35) / 2.2;
    return std::clamp(1 - (3 - 2 * u) * u * u + 0.12 * std::sin(3 * M_PI * u) * std::sin(M_PI * u), 0.0, 1.0);
}

} // namespace

double FacePose::openness(IslandMood mood, double time) {
    return mood == IslandMood::celebrating ? 1 : mood == IslandMood::sleepy ? dozing(time) : blinking(time);
}

double FacePose::nextBlink(double time) {
    const double slot = std::floor(time / slotSeconds), start = blinkStart(slot);
    if (time < start)
        return start;
    const bool isDouble = scatter(slot + 0.5) > 0.78;
    const double end = start + (isDouble ? 2 * blinkSeconds + pauseSeconds : blinkSeconds);
    return time <= end ? time : blinkStart(slot + 1);
}

double FacePose::lookOffset(double pointerX, const QRectF& screen) {
    return screen.isEmpty() ? 0
                            : std::clamp((pointerX - screen.center().x()) / screen.width() * 4, -1.8, 1.8);
}

FacePose FacePose::at(IslandMood mood, double time, double look) {
    const double open = openness(mood, time);
    const auto eye = [open](double width, double height) {
        return QSizeF(width, std::max(height * open, 1.0));
    };
    switch (mood) {
    case IslandMood::focused:
        return {eye(4.5, 4.5), {}, Ink::orange()};
    case IslandMood::grooving:
        return {eye(4.5, 8), {0, 1.2 * std::sin(7 * time)}, Ink::teal()};
    case IslandMood::celebrating:
        return {{7, 7}, {0, 1.5 * std::sin(10 * time)}, Ink::green(), true};
    case IslandMood::alert:
        return {eye(5.5, 9), {}, Ink::red()};
    case IslandMood::sleepy:
        return {eye(4.5, 8), {0, 1.5 * (1 - open)}, Ink::primary()};
    case IslandMood::idle:
        break;
    }
    return {eye(4.5, 8), {look, 0}, Ink::primary()};
}

namespace {

/// How often a resting idle face looks for the pointer, which is also the oldest reading that the frames of a
/// blink show; and how far ahead a face that moves by itself looks before it rests: shorter than a blink, so
/// that looking this far ahead misses none.
constexpr double lookSeconds = 0.25;

/// Steps finer than an eighth of a point cannot be seen, and each would cost a frame.
double coarse(double value) {
    return std::round(value * 8) / 8;
}

bool onlyBlinks(IslandMood mood) {
    return mood == IslandMood::idle || mood == IslandMood::focused || mood == IslandMood::alert;
}

} // namespace

double FaceWatch::look(IslandMood mood, double time) {
    if (mood != IslandMood::idle) {
        m_hasLook = m_heardMove = m_isPolling = false;
        return 0;
    }
    const bool heardMove = std::exchange(m_heardMove, false);
    const bool isLooking = !m_hearsMoves || m_isPolling;
    // Each time the face wakes from rest it reads the pointer; the frames of a blink show that reading until
    // it is a rest old. A face that hears moves rests until its blink, which still finds a pointer that was
    // put somewhere without moving.
    if (heardMove || !m_hasLook || !m_isFollowing || (isLooking && time - m_lookTime >= lookSeconds) ||
        time < m_lookTime) {
        const double look = m_glance();
        // The first reading after a move never ends the looking, so that moves are heard at most a few
        // times a second.
        if (m_hearsMoves)
            m_isPolling = heardMove || (m_hasLook && look != m_look);
        m_look = look;
        m_lookTime = time;
        m_hasLook = true;
    }
    return m_look;
}

FaceWatch::Step FaceWatch::at(IslandMood mood, double time) {
    const double glance = look(mood, time);
    const FacePose exact = FacePose::at(mood, time, glance);
    FacePose pose = exact;
    pose.offset = {coarse(pose.offset.x()), coarse(pose.offset.y())};
    pose.eye.setHeight(coarse(pose.eye.height()));
    Step step{pose, pose != m_pose};
    m_pose = pose;

    const bool polls = mood == IslandMood::idle && (!m_hearsMoves || m_isPolling);
    step.listens = mood == IslandMood::idle && m_hearsMoves && !m_isPolling;
    if (onlyBlinks(mood)) {
        // Timers count whole milliseconds, so a blink that begins within one begins now.
        if (const double wait = FacePose::nextBlink(time) - time; wait >= 0.001)
            step.stillFor = polls ? std::min(wait, lookSeconds) : wait;
    } else if (!step.hasMoved && exact == FacePose::at(mood, time + lookSeconds, glance)) {
        step.stillFor = lookSeconds;
    }
    m_isFollowing = step.stillFor == 0;
    return step;
}
