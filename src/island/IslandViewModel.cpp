/*
 * Gathers what the island shows, closed and open, into one snapshot and tells the views when a new
 * snapshot differs from the last. `current` builds it from the layout, the registry, the pins and
 * the celebrations; `refresh` compares and stores it, then starts the move to the new frame. That
 * runs on the registry's `changed` and from `setExpanded`. The flags for content and blur stand
 * outside the snapshot and signal on their own. A tap only asks for the island to open; the state
 * itself changes in `setExpanded`.
 */
#include "island/IslandViewModel.h"

#include "core/Assign.h"
#include "core/Text.h"
#include "framework/Celebrations.h"
#include "framework/Services.h"
#include "framework/ToolRegistry.h"
#include "platform/Pasteboard.h"

namespace {

/// More than three lines can show; laying out the whole of a long note would only cost time.
constexpr int shownNoteCharacters = 600;

} // namespace

IslandViewModel::IslandViewModel(IslandLayout layout, ToolRegistry& registry, const Services& services,
                                 IslandLinks links)
    : m_layout(layout),
      m_registry(registry),
      m_services(services),
      m_links(std::move(links)),
      m_shown(current()),
      m_navigation(registry),
      m_animatedFrame(m_shown.closed) {
    connect(&registry, &ToolRegistry::changed, this, &IslandViewModel::refresh);
}

void IslandViewModel::setExpanded(bool expanded) {
    m_isExpanded = expanded;
    // Cleared before `refresh`, so that its one signal covers both flags. The snapshot holds
    // `isExpanded`, so closing an open island gets past the comparison there.
    if (!expanded)
        m_buildsContent = false;
    refresh();
}

void IslandViewModel::buildContent() {
    if (m_isExpanded && assign(m_buildsContent, true))
        emit changed();
}

void IslandViewModel::setBlurred(bool blurred) {
    if (assign(m_isBlurred, blurred))
        emit changed();
}

void IslandViewModel::tap() {
    if (!m_isExpanded)
        emit toggleRequested();
}

bool IslandViewModel::drop(const QList<QUrl>& urls) {
    if (!m_links.acceptDrop)
        return false;
    // The tool is selected before the island is asked to open, so its page is already the current
    // one. If the island is open, `tap` does nothing and only the page changes.
    m_navigation.select(m_links.dropToolID);
    tap();
    return m_links.acceptDrop(urls);
}

void IslandViewModel::openNote() {
    m_navigation.select(m_links.notesID);
    tap();
}

void IslandViewModel::copyNote() {
    if (const auto& note = m_services.pins.note())
        m_services.pasteboard.copy(note->text);
}

void IslandViewModel::unpinNote() {
    m_services.pins.setNote(std::nullopt);
}

// The constructor fills `m_shown` with this, so it may use only members declared before that one.
IslandViewModel::Shown IslandViewModel::current() {
    const IslandTool* compact = m_registry.compactTool();
    const Celebrations& celebrations = m_services.celebrations;
    return {.isExpanded = m_isExpanded,
            .expanded = IslandLayout::expanded(m_registry.showingAllTools(),
                                               m_registry.selectedTool().islandHeight()),
            .closed = m_layout.closed(m_services.pins.shape(), compact),
            .closedView = m_isExpanded ? View() : closedContent(compact),
            .compactView = compact ? compact->compactView().value_or(View()) : View(),
            .mood = m_registry.mood(),
            .burst = celebrations.isCelebrating() ? celebrations.burstID() : 0};
}

// A message goes before a note, and a note before the wings.
View IslandViewModel::closedContent(bool hasWings) {
    if (const auto& message = m_services.pins.message())
        return {"Island/NotchMessageStrip",
                {{"text", message->text},
                 {"movement", int(message->movement)},
                 {"speed", message->speed},
                 {"colour", message->colour}}};
    const QVariant self = QVariant::fromValue(this);
    if (const auto& note = m_services.pins.note())
        return {"Island/PinnedNoteView",
                {{"model", self}, {"text", Text::prefix(note->text, shownNoteCharacters)}}};
    return hasWings ? View{"Island/CompactWings", {{"model", self}}} : View();
}

void IslandViewModel::refresh() {
    if (!assign(m_shown, current()))
        return;
    // `frame` reads `m_shown`, so the new snapshot must be stored by now.
    m_animatedFrame.moveTo(frame(), m_isExpanded);
    emit changed();
}
