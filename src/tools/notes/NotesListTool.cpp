/*
 * Connects the list's notes to the notch, the clipboard and the shelf, while the notes themselves
 * stay in the engine. Pin state is asked of the notch each time, and the notch's signal is passed
 * on as `changed` so that views ask again. Sending to the shelf goes through a file named by
 * `fileName`.
 */
#include "tools/notes/NotesListTool.h"

#include "core/FileNames.h"
#include "core/Text.h"
#include "framework/NotchPins.h"
#include "platform/Pasteboard.h"
#include "platform/SystemSounds.h"
#include "platform/Workspace.h"
#include "tools/shelf/ShelfTool.h"

NotesListTool::NotesListTool(NotesTool& engine, ShelfTool* shelf, NotchPins& pins, Pasteboard& pasteboard,
                             SystemSounds& sounds, Workspace& workspace)
    : LinkedTool("notes", "Notes", "note.text", "Writing", engine),
      m_shelf(shelf),
      m_pins(pins),
      m_pasteboard(pasteboard),
      m_sounds(sounds),
      m_workspace(workspace) {
    connect(&pins, &NotchPins::changed, this, &IslandTool::changed);
}

bool NotesListTool::isPinned(const Note& note) const {
    return m_pins.isPinned(note.id);
}

void NotesListTool::togglePin(const Note& note) {
    if (isPinned(note))
        m_pins.setNote(std::nullopt);
    else
        m_pins.pinNote(note.id, note.body);
}

void NotesListTool::copy(const Note& note) {
    m_pasteboard.copy(note.body);
}

void NotesListTool::sendToShelf(const Note& note) {
    const QString folder = m_workspace.folder(Workspace::Folder::support) + "/Notes";
    FileNames::makePrivateFolder(folder);
    const auto path = FileNames::write(note.body.toUtf8(), folder + u'/' + fileName(note.title()));
    if (!path)
        m_sounds.beep();
    else if (m_shelf)
        m_shelf->add({*path});
}

QString NotesListTool::fileName(const QString& title) {
    constexpr int mostCharacters = 60;
    // A name may have 255 bytes, and needs room for a number and the extension.
    constexpr int mostBytes = 240;

    // The round trip through UTF-8 replaces unpaired surrogates, which that encoding cannot hold.
    QString name = QString::fromUtf8(Text::prefix(title, mostCharacters).toUtf8());
    for (QChar& unit : name)
        if (QStringView(u"/:\\").contains(unit) || unit.category() == QChar::Other_Control)
            unit = u'-';
    // A leading dot would hide the file on Unix systems, so ".plan" becomes "-plan.txt".
    if (name.startsWith(u'.'))
        name[0] = u'-';
    QStringList characters = Text::characters(name);
    // Whole characters go from the end, so none is cut in its middle. Sixty characters of four
    // bytes make exactly 240 and stay.
    while (characters.join(QString()).toUtf8().size() > mostBytes)
        characters.removeLast();
    return (characters.isEmpty() ? Note().title() : characters.join(QString())) + ".txt";
}
