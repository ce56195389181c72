#pragma once

#include "core/Clock.h"
#include "kit/MessageMovement.h"

#include <QColor>
#include <QObject>
#include <QUuid>

#include <optional>

/// What the closed island is shaped for.
enum class PinShape { none, note, message };

/// The pinned note and the message that the closed island shows in place of a tool's wings.
class NotchPins : public QObject {
    Q_OBJECT

public:
    struct PinnedNote {
        QUuid noteID;
        QString text;
        bool operator==(const PinnedNote&) const = default;
    };

    struct NotchMessage {
        QString text;
        MessageMovement movement = MessageMovement::glide;
        double speed = 0;
        QColor colour;
        /// Stays until it is replaced or stopped instead of hiding by itself.
        bool keep = false;
        bool operator==(const NotchMessage&) const = default;
    };

    explicit NotchPins(Clock& clock) : m_clock(clock) {}

    const std::optional<PinnedNote>& note() const { return m_note; }
    const std::optional<NotchMessage>& message() const { return m_message; }
    void setNote(std::optional<PinnedNote> note);
    /// Neither starts nor cancels a pending hide; `show` does.
    void setMessage(std::optional<NotchMessage> message);
    PinShape shape() const;

    void pinNote(const QUuid& id, const QString& text);
    void updateNote(const QUuid& id, const QString& text);
    bool isPinned(const QUuid& noteID) const;

    void show(const NotchMessage& message);
    void cancelHideTask() { m_hideTask.reset(); }

    /// The lines that have text, trimmed and joined by middle dots.
    static QString oneLine(const QString& text);

signals:
    void changed();

private:
    Clock& m_clock;
    std::optional<PinnedNote> m_note;
    std::optional<NotchMessage> m_message;
    Clock::Timer m_hideTask;
};
