#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// Turns a list that is replaced as a whole into insertions, moves, removals and changes, so that a view
/// keeps its delegates, focus and scroll position. Rows are maps told apart by their member `key`, or plain
/// texts; a delegate gets its own as `row`.
class KeyedModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(QString key MEMBER m_key)

public:
    const QVariantList& rows() const { return m_rows; }
    void setRows(const QVariantList& rows);

    int rowCount(const QModelIndex& = {}) const override { return int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int) const override { return m_rows.value(index.row()); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

signals:
    void rowsChanged();

private:
    QString keyOf(const QVariant& row) const;
    void removeWhere(const std::function<bool(int)>& goes);

    QString m_key = "id";
    QVariantList m_rows;
};
