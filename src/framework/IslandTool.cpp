/*
 * Stores the tool's identity and keeps the QML engine from deleting the object, which it might
 * otherwise do to one without a parent.
 */
#include "framework/IslandTool.h"

#include <QJSEngine>

IslandTool::IslandTool(QString id, QString name, QString symbol, QString category)
    : m_id(std::move(id)),
      m_name(std::move(name)),
      m_symbol(std::move(symbol)),
      m_category(std::move(category)) {
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}
