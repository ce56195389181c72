#pragma once

#include "framework/IslandTool.h"

/// One face of an engine that serves several tools. It announces every change of the engine as its own.
template <class Engine>
class LinkedTool : public IslandTool {
public:
    LinkedTool(QString id, QString name, QString symbol, QString category, Engine& engine)
        : IslandTool(std::move(id), std::move(name), std::move(symbol), std::move(category)),
          m_engine(engine) {
        connect(&engine, &Engine::changed, this, &IslandTool::changed);
    }

    Engine& engine() const { return m_engine; }

private:
    Engine& m_engine;
};
