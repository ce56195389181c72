/*
 * Sorts MIME types into a few families by their names. `familyOf` makes that decision for all
 * three queries, which differ in how they come by a type: from an extension, from a file's
 * content, or from the whole database.
 */
#include "core/FileTypes.h"

#include <QMimeDatabase>

namespace FileTypes {

namespace {

Family familyOf(const QMimeType& type) {
    const QString name = type.name();
    if (name.startsWith("image/"))
        return Family::image;
    if (name == "application/pdf")
        return Family::pdf;
    const bool isMovie = name.startsWith("video/");
    // Playlists are filed under audio and video too.
    if ((!isMovie && !name.startsWith("audio/")) || type.inherits("text/plain"))
        return Family::other;
    return isMovie ? Family::movie : Family::sound;
}

} // namespace

Family ofExtension(const QString& extension) {
    // An extension can belong to several types. The first one with a known family decides, so an
    // unhelpful first match does not hide a later one.
    for (const QMimeType& type : QMimeDatabase().mimeTypesForFileName("file." + extension.toLower()))
        if (const Family family = familyOf(type); family != Family::other)
            return family;
    return Family::other;
}

bool holdsImage(const QString& path) {
    return familyOf(QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent)) == Family::image;
}

QStringList mimeTypes(const QList<Family>& families) {
    QStringList names;
    for (const QMimeType& type : QMimeDatabase().allMimeTypes())
        if (families.contains(familyOf(type)))
            names << type.name();
    return names;
}

} // namespace FileTypes
