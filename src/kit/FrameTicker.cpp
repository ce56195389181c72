#include "kit/FrameTicker.h"

#include <QPointer>

// A view that was left to be deleted later may go only after the engine, and its ticker, have gone.
struct FrameTicker::Subscription final : Clock::Scheduled {
    Subscription(FrameTicker& ticker, Frame frame) : ticker(&ticker), frame(std::move(frame)) {}
    ~Subscription() override {
        if (!ticker)
            return;
        std::erase(ticker->m_subscriptions, this);
        if (ticker->m_subscriptions.empty())
            ticker->m_next.reset();
    }

    const QPointer<FrameTicker> ticker;
    const Frame frame;
};

Clock::Timer FrameTicker::subscribe(Frame frame) {
    auto subscription = std::make_unique<Subscription>(*this, std::move(frame));
    m_subscriptions.push_back(subscription.get());
    if (!m_next)
        start();
    return subscription;
}

void FrameTicker::tick() {
    const double now = m_clock.referenceSeconds();
    // A frame may end a subscription, its own or another's.
    const std::vector<Subscription*> due = m_subscriptions;
    m_isTicking = true;
    for (Subscription* subscription : due)
        if (std::ranges::find(m_subscriptions, subscription) != m_subscriptions.end()) {
            const Frame frame = subscription->frame;
            frame(now);
        }
    m_isTicking = false;
    emit ticked();
}

void FrameTicker::start() {
    m_next = m_clock.repeat(Clock::Duration(qint64(1000 / framesPerSecond)), [this] { tick(); });
}

void FrameTicker::setBackdrop(QRectF stillArea, Backdrop backdrop) {
    m_stillArea = backdrop && !stillArea.isEmpty() ? stillArea : QRectF();
    m_backdrop = m_stillArea.isEmpty() ? Backdrop() : std::move(backdrop);
    emit backdropChanged();
}
