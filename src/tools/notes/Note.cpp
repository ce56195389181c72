#include "tools/notes/Note.h"

#include "core/Text.h"

QString Note::title() const {
    return Text::trimmedLines(body, 1).value(0, "New note");
}

QString Note::preview(qsizetype enough) const {
    // Each line holds a character at least.
    return Text::trimmedLines(body, std::min(enough, std::numeric_limits<qsizetype>::max() - 1) + 1)
        .mid(1)
        .join(u' ');
}
