/*
 * Brings the held rows to a new list in steps: rows whose key is gone leave first, then a walk
 * from the top inserts, moves or updates at each place, and leftovers go last. Each insertion,
 * move and removal stands between its begin and end call, which attached views rely on.
 */
#include "kit/KeyedModel.h"

#include "core/Assign.h"

#include <QSet>

void KeyedModel::setRows(const QVariantList& rows) {
    QSet<QString> wanted, present;
    for (const QVariant& row : rows)
        wanted << keyOf(row);
    removeWhere([&](int i) { return !wanted.contains(keyOf(m_rows.at(i))); });
    for (const QVariant& row : std::as_const(m_rows))
        present << keyOf(row);

    for (int i = 0; i < rows.size(); ++i) {
        const QString key = keyOf(rows[i]);
        // Places before `i` are settled, so the search starts there, and a key not held before
        // skips it. From a, b, c to c, a: b leaves, then c moves from 1 to 0.
        int from = present.contains(key) ? i : rowCount();
        while (from < rowCount() && keyOf(m_rows.at(from)) != key)
            ++from;
        if (from == rowCount()) {
            beginInsertRows({}, i, i);
            m_rows.insert(i, rows[i]);
            endInsertRows();
            continue;
        }
        if (from != i) {
            beginMoveRows({}, from, from, {}, i);
            m_rows.move(from, i);
            endMoveRows();
        }
        if (assign(m_rows[i], rows[i]))
            emit dataChanged(index(i), index(i));
    }
    // Left over only where keys repeat.
    removeWhere([&](int i) { return i >= rows.size(); });
    emit rowsChanged();
}

QString KeyedModel::keyOf(const QVariant& row) const {
    return (row.typeId() == QMetaType::QVariantMap ? row.toMap().value(m_key) : row).toString();
}

void KeyedModel::removeWhere(const std::function<bool(int)>& goes) {
    // From the end, so that a removal shifts no index still to be tested; neighbours go in one
    // removal.
    for (int last = rowCount() - 1; last >= 0; --last) {
        if (!goes(last))
            continue;
        int first = last;
        while (first > 0 && goes(first - 1))
            --first;
        beginRemoveRows({}, first, last);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}
