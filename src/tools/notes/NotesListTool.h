#pragma once

#include "framework/LinkedTool.h"
#include "tools/notes/NotesTool.h"

#include <QPointer>

class Pasteboard;
class ShelfTool;
class SystemSounds;
class Workspace;

/// The Notes tab, and the ways in which a note leaves it: to the notch, the clipboard and the shelf.
class NotesListTool : public LinkedTool<NotesTool> {
public:
    NotesListTool(NotesTool& engine, ShelfTool* shelf, NotchPins& pins, Pasteboard& pasteboard,
                  SystemSounds& sounds, Workspace& workspace);

    double islandHeight() const override { return 336; }
    View expandedView() const override { return View::of("Notes/NotesListView", this); }

    bool isPinned(const Note& note) const;
    void togglePin(const Note& note);
    void copy(const Note& note);
    /// Writes the note to a new text file and puts that on the shelf; a failure sounds the alert.
    void sendToShelf(const Note& note);

    /// A visible name that any file system takes, whatever the title.
    static QString fileName(const QString& title);

private:
    const QPointer<ShelfTool> m_shelf;
    NotchPins& m_pins;
    Pasteboard& m_pasteboard;
    SystemSounds& m_sounds;
    Workspace& m_workspace;
};
