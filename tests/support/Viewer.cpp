/*
 * Drives a window by the accessible names of its items and reads back what is on it. names() and
 * find() go through visibleItems(), which draws a frame with picture() and then walks the item
 * tree, so an answer reflects the window as just drawn. The pointer methods go through centreOf(),
 * which keeps looking for a while and records a test failure if the name does not turn up. Found
 * items still belong to the window, and a later frame may delete them.
 */
#include "support/Viewer.h"

#include "support/Testing.h"

#include <QAccessible>
#include <QTest>

namespace {

void collect(QQuickItem* item, QList<std::pair<QString, QQuickItem*>>& items) {
    // Tested before the children are walked, so everything under a fully transparent item is
    // skipped, even children whose own opacity is 1.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item))
        if (const QString name = accessible->text(QAccessible::Name); !name.isEmpty())
            items.emplace_back(name, item);
    for (QQuickItem* child : item->childItems())
        collect(child, items);
}

// Null when the item lies in no view. find() tests for that before comparing, since two nulls
// would otherwise pass for one shared list.
const QQuickItem* listAround(const QQuickItem* item) {
    while (item && !item->inherits("QQuickItemView"))
        item = item->parentItem();
    return item;
}

} // namespace

QStringList Viewer::names() const {
    QStringList names;
    for (const auto& [name, item] : visibleItems())
        names << name;
    return names;
}

QQuickItem* Viewer::find(const QString& name) const {
    // A list builds its rows in no fixed order, so among namesakes that lie in one, the highest is taken.
    QQuickItem* best = nullptr;
    for (const auto& [found, item] : visibleItems())
        if (found == name && (!best || (listAround(item) && listAround(item) == listAround(best) &&
                                        item->mapToScene({}).y() < best->mapToScene({}).y())))
            best = item;
    return best;
}

qsizetype Viewer::longestText() const {
    picture();
    qsizetype longest = 0;
    for (const QQuickItem* item : m_window.contentItem()->findChildren<QQuickItem*>())
        if (item->inherits("QQuickTextEdit"))
            longest = std::max(longest, item->property("text").toString().size());
    return longest;
}

void Viewer::click(const QString& name, Qt::MouseButton button) const {
    if (const auto centre = centreOf(name)) {
        QTest::mouseMove(&m_window, *centre);
        QTest::mouseClick(&m_window, button, {}, *centre);
    }
}

void Viewer::hover(const QString& name) const {
    if (const auto centre = centreOf(name))
        QTest::mouseMove(&m_window, *centre);
}

void Viewer::type(const QString& text) const {
    EXPECT_TRUE(eventually([this] { return m_window.isActive(); }));
    for (const QChar character : text) {
        // Qt's key codes for letters are those of the capitals, so 'b' is sent as Key_B while its
        // text stays "b".
        const Qt::Key key = character == u'\n' ? Qt::Key_Return : Qt::Key(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &m_window, key, character == u'\n' ? u'\r' : character,
                            Qt::NoModifier);
    }
}

void Viewer::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QTest::keyClick(&m_window, key, modifiers);
}

QImage Viewer::picture(const QString& name) const {
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions pending, so without this an item already given to
    // deleteLater() could still be drawn and found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QImage image = m_window.grabWindow();
    if (const QString folder = qEnvironmentVariable("TAVRIN_PICTURES"); !folder.isEmpty() && !name.isEmpty())
        image.save(folder + u'/' + name + ".png");
    return image;
}

QList<std::pair<QString, QQuickItem*>> Viewer::visibleItems() const {
    picture();
    QList<std::pair<QString, QQuickItem*>> items;
    collect(m_window.contentItem(), items);
    return items;
}

// Each attempt of the wait draws a frame through find(), so the waiting itself gives the page the
// frames it needs.
std::optional<QPoint> Viewer::centreOf(const QString& name) const {
    // Some parts of a page are built over the frames after the change that shows them.
    if (const QQuickItem* item =
            eventually([&] { return find(name) != nullptr; }, std::chrono::seconds(5)) ? find(name) : nullptr)
        return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
    ADD_FAILURE() << "Nothing is named " << qPrintable(name) << " among: " << qPrintable(names().join(" | "));
    return std::nullopt;
}
