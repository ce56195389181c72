#pragma once

#include <QHash>
#include <QString>

/// The present load of processes, from two readings of procfs.
namespace ProcessLoads {

/// In percent of one processor, each with those that descend from it. Blocks for half a second.
QHash<qint32, double> measure(const QString& procfs, const QList<qint32>& processIDs);

} // namespace ProcessLoads
