#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRegion>

/// Menus, tooltips and whatever else is drawn beyond the island's outline. The island makes room for them,
/// and stays open while a menu is.
class Overlays : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString tip READ tip NOTIFY tipChanged)
    Q_PROPERTY(QRectF tipAnchor READ tipAnchor NOTIFY tipChanged)

public:
    explicit Overlays(QObject* parent) : QObject(parent) {}
    static Overlays* create(QQmlEngine* engine, QJSEngine*);

    /// `owner` draws in this part of the window until it names an empty one or goes away.
    void cover(QObject* owner, const QRegion& area);
    Q_INVOKABLE void cover(QObject* owner, const QRectF& area) {
        cover(owner, QRegion(area.toAlignedRect()));
    }
    QRegion coveredArea() const;

    Q_INVOKABLE void setMenuOpen(QObject* menu, bool open);
    bool hasOpenMenu() const { return m_menu; }
    void closeMenu();

    Q_INVOKABLE void showTip(QQuickItem* item, const QString& text);
    Q_INVOKABLE void hideTip(QQuickItem* item);
    QString tip() const { return m_tipItem ? m_tip : QString(); }
    QRectF tipAnchor() const;

signals:
    void coveredAreaChanged();
    void menuChanged();
    void tipChanged();

private:
    void uncover(QObject* owner);

    QHash<QObject*, QRegion> m_covered;
    QPointer<QObject> m_menu;
    QPointer<QQuickItem> m_tipItem;
    QString m_tip;
};
