#pragma once

#include "core/Json.h"

/// One note. Its first line with text is its title.
struct Note {
    QUuid id;
    QString body;
    QDateTime updated;
    bool starred = false;

    QString title() const;
    /// The lines after the title, as one; of a long note, only as many as it takes to make `enough`
    /// characters.
    QString preview(qsizetype enough = std::numeric_limits<qsizetype>::max()) const;

    static constexpr auto jsonFields() {
        return std::tuple{Json::field("id", &Note::id), Json::field("body", &Note::body),
                          Json::field("updated", &Note::updated), Json::field("starred", &Note::starred)};
    }
    bool operator==(const Note&) const = default;
};
