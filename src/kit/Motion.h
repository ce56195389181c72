#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The two animations that the whole island shares; `EaseOut` and `Spring` are their forms in QML.
namespace IslandAnimation {
constexpr int openMs = 150;
constexpr double springResponse = 0.42;
constexpr double springDamping = 0.76;
} // namespace IslandAnimation

/// Springs as easing curves, so that they run as ordinary animations and come to a definite end.
class Motion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int openDuration READ openDuration CONSTANT)
    Q_PROPERTY(double springResponse READ springResponse CONSTANT)
    Q_PROPERTY(double springDamping READ springDamping CONSTANT)

public:
    static int openDuration() { return IslandAnimation::openMs; }
    static double springResponse() { return IslandAnimation::springResponse; }
    static double springDamping() { return IslandAnimation::springDamping; }

    /// How far a spring released at 0 has come towards 1 after `seconds`.
    static double springValue(double response, double damping, double seconds);
    /// The milliseconds until it is at rest to the eye.
    Q_INVOKABLE static int springDuration(double response, double damping);
    /// The control points of a Bézier spline that follows it over that time.
    Q_INVOKABLE static QVariantList springCurve(double response, double damping);
};
