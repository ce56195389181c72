#include "tools/notes/Note.h"

#include "core/Text.h"

QString Note::title() const {
    return Text::trimmedLines(body).value(0, "New note");
}

QString Note::preview() const {
    return Text::trimmedLines(body).mid(1).join(u' ');
}
