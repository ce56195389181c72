/*
 * Queues scripts for a target that notes when each one begins and then sleeps on a fake clock. The
 * test moves that clock by hand to see that a script starts only after the one before it has
 * finished.
 */
#include "support/FakeServices.h"

namespace {

struct SlowTarget final : ScriptTarget {
    bool handles(const QString& application) const override { return application == "Slow"; }
    QCoro::Task<std::optional<QString>> answer(Script script) override {
        begun << script.request;
        co_await clock.sleep(1s);
        co_return script.request;
    }

    FakeClock clock;
    QStringList begun;
};

} // namespace

TEST(AppleScript, RunsScriptsOneAfterAnotherInOrder) {
    SlowTarget target;
    AppleScript queue({&target});
    auto first = queue.run({.application = "Slow", .request = "first"});
    // No target handles this one; it must end without an answer and not block the script behind
    // it.
    auto unanswered = queue.run({.application = "Nobody"});
    auto second = queue.run({.application = "Slow", .request = "second"});
    QCoreApplication::processEvents();
    EXPECT_EQ(target.begun, QStringList{"first"});

    target.clock.advance(1s);
    // The second script must be asleep before the clock moves again, or that second would pass
    // unnoticed.
    ASSERT_TRUE(eventually([&] { return target.begun.size() == 2; }));
    target.clock.advance(1s);
    EXPECT_EQ(resultOf(std::move(first)), "first");
    EXPECT_EQ(resultOf(std::move(unanswered)), std::nullopt);
    EXPECT_EQ(resultOf(std::move(second)), "second");
}
