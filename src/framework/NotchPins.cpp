/*
 * Keeps the pinned note and the message, and signals a change only when `assign` reports one. A
 * message takes precedence over a note in `shape`, and `show` adds the timer that removes a
 * message.
 */
#include "framework/NotchPins.h"

#include "core/Assign.h"
#include "core/Text.h"

void NotchPins::setNote(std::optional<PinnedNote> note) {
    if (assign(m_note, std::move(note)))
        emit changed();
}

void NotchPins::setMessage(std::optional<NotchMessage> message) {
    if (assign(m_message, std::move(message)))
        emit changed();
}

PinShape NotchPins::shape() const {
    return m_message ? PinShape::message : m_note ? PinShape::note : PinShape::none;
}

void NotchPins::pinNote(const QUuid& id, const QString& text) {
    // A kept message would hide the new note indefinitely. A timed one may stay, as the note
    // appears after it.
    if (m_message && m_message->keep)
        setMessage(std::nullopt);
    setNote(PinnedNote{id, oneLine(text)});
}

void NotchPins::updateNote(const QUuid& id, const QString& text) {
    if (isPinned(id))
        setNote(PinnedNote{id, oneLine(text)});
}

bool NotchPins::isPinned(const QUuid& noteID) const {
    return m_note && m_note->noteID == noteID;
}

void NotchPins::show(const NotchMessage& message) {
    // The earlier timer has to go first, or it would take down the new message too soon.
    cancelHideTask();
    if (!message.keep) {
        // Up to 17 characters get the minimum of 8 seconds; 20 characters get 9.
        const auto readingTime = std::max<Clock::Duration>(450ms * Text::characterCount(message.text), 8s);
        m_hideTask = m_clock.delay(readingTime, [this] { setMessage(std::nullopt); });
    }
    setMessage(message);
}

QString NotchPins::oneLine(const QString& text) {
    return Text::trimmedLines(text).join(" · ");
}
