#pragma once

#include <QUrl>

#include <functional>

/// The tools to which the island hands things.
struct IslandLinks {
    /// Opens a pinned note.
    QString notesID;
    /// Takes the files dropped on the island; without it drops are refused.
    QString dropToolID;
    std::function<bool(const QList<QUrl>&)> acceptDrop;
};
