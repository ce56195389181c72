#include "kit/AnimationClock.h"
#include "support/Testing.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QVariantAnimation>

// Work that holds the event loop back leaves an animation where it was; caught up, it stands where the time
// says, and steps on from there. Once the last animation has ended, the clock no longer wakes the process.
TEST(AnimationClock, CatchesUpAfterWorkAndRestsOnceNothingMoves) {
    AnimationClock clock;
    clock.install();
    QVariantAnimation animation;
    animation.setDuration(2000);
    animation.setStartValue(0.0);
    animation.setEndValue(1.0);
    animation.start();
    ASSERT_TRUE(eventually([&] { return clock.isRunning(); }));

    const int before = animation.currentTime();
    QThread::msleep(120);
    clock.catchUp();
    EXPECT_GE(animation.currentTime(), before + 120);
    EXPECT_LT(animation.currentTime(), 2000);

    ASSERT_TRUE(eventually([&] { return animation.state() == QAbstractAnimation::Stopped; }));
    EXPECT_DOUBLE_EQ(animation.currentValue().toDouble(), 1.0);
    EXPECT_TRUE(eventually([&] { return !clock.isRunning(); }));
    EXPECT_TRUE(QAbstractEventDispatcher::instance()->registeredTimers(&clock).isEmpty());
    clock.catchUp();
    EXPECT_FALSE(clock.isRunning());
    EXPECT_TRUE(QAbstractEventDispatcher::instance()->registeredTimers(&clock).isEmpty());
}
