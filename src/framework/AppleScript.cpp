/*
 * Queues scripts by chaining futures: each call leaves its own future for the next one and waits
 * for the one before.
 */
#include "framework/AppleScript.h"

#include <QPointer>
#include <QPromise>

#include <QCoroFuture>

AppleScript::AppleScript(QList<ScriptTarget*> targets) : m_targets(std::move(targets)) {}

QCoro::Task<std::optional<QString>> AppleScript::run(Script script) {
    // The object may be destroyed while the coroutine waits, so members are touched again only
    // after this pointer is checked.
    const QPointer self(this);
    QPromise<void> turn;
    turn.start();
    QFuture<void> earlier = std::exchange(m_lastTurn, turn.future());
    if (!earlier.isFinished())
        co_await earlier;

    std::optional<QString> result;
    if (self) {
        const auto target = std::ranges::find_if(
            m_targets, [&](const ScriptTarget* candidate) { return candidate->handles(script.application); });
        if (target != m_targets.end())
            result = co_await (*target)->answer(script);
    }
    // Reached even without a target or after the object has gone, since later calls wait for it.
    turn.finish();
    co_return result;
}
