#pragma once

#include <QStringList>

/// What a file holds, going by its extension and the desktop's database of types. Usable from any thread.
namespace FileTypes {

enum class Family { image, movie, sound, pdf, other };

Family ofExtension(const QString& extension);
/// Going by its first bytes instead. Image programs open whatever they are given, scripts too, so ask first.
bool holdsImage(const QString& path);
/// The names of the MIME types of these families.
QStringList mimeTypes(const QList<Family>& families);

} // namespace FileTypes
