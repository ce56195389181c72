/*
 * Turns the engine's notes into rows of headings and note ids, and works out a row's texts in
 * `data` from the note as it is then. A change of the tool or of the search leads to `refresh`,
 * which filters, groups, updates the rows and drops a delete confirmation that no longer fits.
 * Edits go to the engine through the tool. Two caches, one for the search and one for the word
 * count, spare long notes from being read again while their bodies are unchanged.
 */
#include "tools/notes/NotesListModel.h"

#include "core/Assign.h"
#include "core/Text.h"
#include "kit/KitEngine.h"

namespace {

constexpr auto confirmationTime = 3s;
/// More than a row can show.
constexpr int rowCharacters = 120;

} // namespace

void NotesListModel::setTool(IslandTool* tool) {
    // The cast is unchecked, so the tool must be a `NotesListTool` or null.
    m_tool = static_cast<NotesListTool*>(tool);
    if (!tool)
        return;
    connect(tool, &IslandTool::changed, this, &NotesListModel::refresh);
    refresh();
}

void NotesListModel::setQuery(const QString& query) {
    m_query = query;
    // `m_query` keeps what was typed, and `m_wanted` is what gets compared. Going from "Tea" to
    // "tea " leaves "tea" wanted, so the remembered matches still hold; a different word makes
    // them all void.
    if (assign(m_wanted, Text::trimSpaces(query).toLower()))
        m_searched.clear();
    refresh();
}

QString NotesListModel::emptyText() const {
    if (rowCount() > 0)
        return {};
    // The engine falls back to its first note, so a shown note means that notes exist and the
    // search has hidden them.
    return shownNote() ? "No notes match." : "No notes yet. Click + to start one.";
}

QVariantMap NotesListModel::shown() const {
    const Note* note = shownNote();
    if (!note)
        return {};
    return {{"id", note->id.toString()},
            {"body", note->body},
            {"status", status(note->body)},
            {"starred", note->starred},
            {"isPinned", m_tool->isPinned(*note)}};
}

QString NotesListModel::status(const QString& body) const {
    // Counting a long note takes a while, and the shown note is asked for at every change of any note.
    if (!m_counted.first.isSharedWith(body) || m_counted.second.isEmpty())
        m_counted = {body, wordCount(body) + " · Saved"};
    return m_counted.second;
}

QVariant NotesListModel::data(const QModelIndex& index, int role) const {
    const QString key = KeyedModel::data(index, role).toString();
    // `QUuid::toString` puts braces around an id and the headings have none, so the first
    // character tells the two apart.
    const Note* note = key.startsWith(u'{') ? m_tool->engine().note(QUuid(key)) : nullptr;
    if (!note)
        return QVariantMap{{"heading", key}};

    QString meta = when(note->updated, KitEngine::of(*this).clock().now());
    if (const QString preview = note->preview(rowCharacters); !preview.isEmpty())
        meta += " · " + Text::prefix(preview, rowCharacters);
    return QVariantMap{{"id", key},
                       {"title", Text::prefix(note->title(), rowCharacters)},
                       {"meta", meta},
                       {"isSelected", note == shownNote()},
                       {"isPinned", m_tool->isPinned(*note)}};
}

void NotesListModel::select(const QUuid& id) {
    m_tool->engine().setSelectedNoteID(id);
    disarm();
}

int NotesListModel::newNote() {
    const QString key = m_tool->engine().newNote().toString();
    return int(rows().indexOf(key));
}

void NotesListModel::armDelete() {
    m_armedID = shownNote()->id;
    m_disarmTimers.push_back(KitEngine::of(*this).clock().delay(confirmationTime, [this] { disarm(); }));
    emit changed();
}

void NotesListModel::deleteArmed() {
    // The id is taken out first, so the confirmation is already spent when the deletion sends out
    // its signals, and a second call does nothing.
    if (const auto id = std::exchange(m_armedID, std::nullopt))
        m_tool->engine().deleteNote(*id);
}

QString NotesListModel::wordCount(const QString& text) {
    qsizetype count = 0;
    bool isInWord = false;
    // A note can be megabytes long, so the usual characters are told apart without a look-up.
    for (const QChar letter : text) {
        const char16_t c = letter.unicode();
        // The subtraction wraps below a tab, so one comparison covers 9 to 13, tab to carriage
        // return: 8 − 9 gives 65535 and fails. Other characters below 0x80 are never spaces, and
        // only the rest need Qt's look-up.
        const bool isSpace =
            c <= u' ' ? c == u' ' || char16_t(c - u'\t') <= 4 : c >= 0x80 && QChar::isSpace(c);
        // A word counts at its first letter, so the double space in "a  b" still gives 2.
        count += !isSpace && !isInWord;
        isInWord = !isSpace;
    }
    return count == 1 ? QString("1 word") : QString("%1 words").arg(count);
}

QString NotesListModel::when(const QDateTime& date, const QDateTime& now) {
    // Calendar days count, not hours: a note from 23:59 reads "Yesterday" two minutes later. A
    // date in the future falls through to the day and month.
    const qint64 daysAgo = date.date().daysTo(now.date());
    return daysAgo == 0 ? Dates::shortTime(date) : daysAgo == 1 ? "Yesterday" : Dates::format(date, "d MMM");
}

bool NotesListModel::matches(const Note& note) {
    if (m_wanted.isEmpty())
        return true;
    // A new entry starts as no match, which is already right for a note without text, since the
    // wanted text is not empty here.
    auto& [body, isMatch] = m_searched[note.id];
    if (!body.isSharedWith(note.body)) {
        body = note.body;
        isMatch = body.toLower().contains(m_wanted);
    }
    return isMatch;
}

void NotesListModel::refresh() {
    QVariantList starred, others;
    for (const Note& note : m_tool->engine().notes())
        if (matches(note))
            (note.starred ? starred : others) << note.id.toString();
    // One starred note A with others B and C gives STARRED, A, RECENT, B, C; with no star the
    // single heading is NOTES.
    if (!others.isEmpty())
        others.prepend(starred.isEmpty() ? "NOTES" : "RECENT");
    if (!starred.isEmpty())
        starred.prepend("STARRED");
    if (const QVariantList keys = starred + others; keys != rows())
        setRows(keys);
    // The same keys can have new texts, selection or pins, so all rows are announced even when
    // `setRows` was not needed.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));

    // A confirmation belongs to the note on which it was armed.
    if (const Note* note = shownNote(); !note || m_armedID != note->id)
        m_armedID.reset();
    emit changed();
}

void NotesListModel::disarm() {
    m_armedID.reset();
    emit changed();
}
