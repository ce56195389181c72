#pragma once

#include "app/LinuxServices.h"
#include "app/ToolCatalog.h"
#include "kit/KitEngine.h"
#include "linux/StatusItem.h"

class IslandController;

/// The running program: its services and tools, the status item, and the island on the preferred screen.
class AppDelegate : public QObject {
public:
    /// Runs the program to its end and gives its exit status.
    static int main(char* programName);

    AppDelegate();
    ~AppDelegate() override;

private:
    void buildStatusItem();
    void rebuildIsland();
    void observeScreens();
    void screensChanged();

    LinuxServices m_linux;
    ToolCatalog m_catalog{m_linux.services};
    KitEngine m_engine{m_linux.clock, m_linux.workspace, m_linux.pasteReader, m_linux.selectionReader};
    std::unique_ptr<IslandController> m_controller;
    std::unique_ptr<StatusItem> m_statusItem;
    Clock::Timer m_pendingRebuild;
};
