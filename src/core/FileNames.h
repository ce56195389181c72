#pragma once

#include <QString>

#include <optional>

/// File names that overwrite nothing: "Report.pdf", else "Report 2.pdf", "Report 3.pdf" and so on.
/// Usable from any thread.
namespace FileNames {

struct Parts {
    QString folder;
    /// The base and the extension together.
    QString name;
    QString base;
    /// Without its dot. A dot at the start or the end of a name begins none.
    QString extension;
};

Parts split(const QString& path);
/// The path of `base` + `ending` in a folder. A base too long for a name, with room for a number, is cut.
QString join(const QString& folder, QString base, const QString& ending = {});

/// The `n`th candidate for a path; the first is the path itself.
QString numbered(const QString& path, int n);
/// The same for a path as the file system has it, which need not be UTF-8.
QByteArray numbered(const QByteArray& path, int n);

/// The first candidate at which nothing exists, not even a dangling link. It only looks: to write, use
/// `place` or `write`, which cannot lose the name to another writer.
QString unique(const QString& path);

/// Moves a finished file or folder, within one file system, to the first free candidate of `wanted`.
std::optional<QString> place(const QString& finished, const QString& wanted);

/// Writes a new file and moves it, whole, to the first free candidate of `wanted`. A failure leaves nothing
/// behind.
std::optional<QString> write(const QByteArray& bytes, const QString& wanted);

/// Makes a folder that only the user can enter, and the folders above it.
bool makePrivateFolder(const QString& path);

} // namespace FileNames
