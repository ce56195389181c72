#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

/// Tells when the pointer moves anywhere on the desktop, for views that follow it. Each move would wake the
/// program, so they are watched for only while someone waits for one.
class PointerMoves {
public:
    struct Wait {
        virtual ~Wait() = default;
    };

    virtual ~PointerMoves() = default;

    /// Whether moves are heard at all; where they are not, a wait is never answered.
    virtual bool hearsMoves() { return true; }

    /// `moved` runs once, at the next move, unless the wait is reset first.
    [[nodiscard]] std::unique_ptr<Wait> nextMove(std::function<void()> moved) {
        auto entry = std::make_shared<Entry>(std::move(moved));
        m_entries.push_back(entry);
        if (m_entries.size() == 1)
            setWatches(true);
        return std::make_unique<Handle>(*this, std::move(entry));
    }

protected:
    virtual void setWatches(bool watches) = 0;

    /// Runs, once, everything that waits.
    void moved() {
        const auto entries = std::exchange(m_entries, {});
        if (!entries.empty())
            setWatches(false);
        for (const auto& entry : entries)
            if (entry->isLive) {
                entry->isLive = false;
                const auto action = entry->action; // it may reset its own wait
                action();
            }
    }

private:
    struct Entry {
        std::function<void()> action;
        bool isLive = true;
    };
    struct Handle final : Wait {
        Handle(PointerMoves& owner, std::shared_ptr<Entry> entry) : owner(owner), entry(std::move(entry)) {}
        ~Handle() override {
            entry->isLive = false;
            owner.forget(*entry);
        }
        PointerMoves& owner;
        const std::shared_ptr<Entry> entry;
    };

    void forget(const Entry& gone) {
        const auto found = std::ranges::find(m_entries, &gone, &std::shared_ptr<Entry>::get);
        if (found == m_entries.end())
            return;
        m_entries.erase(found);
        if (m_entries.empty())
            setWatches(false);
    }

    std::vector<std::shared_ptr<Entry>> m_entries;
};
