/*
 * Declares an engine with three separate groups of state. commandsChanged covers the saved list as
 * well as the progress of a run, and portsChanged the listeners, the loading flag and the process
 * armed for stopping, while the two utility texts have a signal each. QML reads the properties
 * again after their signal and calls back through the invokable methods; run and loadPorts are
 * coroutines that go on changing the state after such a call has returned.
 */
#pragma once

#include "core/Clock.h"
#include "core/Json.h"
#include "framework/IslandTool.h"
#include "tools/developer/Listener.h"

class ListeningPorts;
class Pasteboard;
class Preferences;
class Workspace;

/// The engine behind Commands, Ports and Dev utilities: saved shell commands, the listening ports, and the
/// two texts of the utilities.
class DeveloperTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QVariantList commandRows READ commandRows NOTIFY commandsChanged)
    Q_PROPERTY(QString output READ output NOTIFY commandsChanged)
    Q_PROPERTY(QString lastRunName READ lastRunName NOTIFY commandsChanged)
    Q_PROPERTY(bool lastRunSucceeded READ lastRunSucceeded NOTIFY commandsChanged)
    Q_PROPERTY(QVariantList listenerRows READ listenerRows NOTIFY portsChanged)
    Q_PROPERTY(bool loadingPorts READ loadingPorts NOTIFY portsChanged)
    Q_PROPERTY(QString utilityInput READ utilityInput WRITE setUtilityInput NOTIFY utilityInputChanged)
    Q_PROPERTY(QString utilityOutput READ utilityOutput NOTIFY utilityOutputChanged)

public:
    // The id tells apart entries that have the same name and command.
    struct SavedCommand {
        QUuid id;
        QString name;
        QString command;

        bool operator==(const SavedCommand&) const = default;
        // Pairs each JSON key with its member; commands saved under a former key would no longer
        // match after a renaming.
        static constexpr auto jsonFields() {
            return std::tuple{Json::field("id", &SavedCommand::id), Json::field("name", &SavedCommand::name),
                              Json::field("command", &SavedCommand::command)};
        }
    };

    DeveloperTool(Clock& clock, Preferences& preferences, Pasteboard& pasteboard, Workspace& workspace,
                  ListeningPorts& ports);

    /// Oldest first.
    const QList<SavedCommand>& commands() const { return m_commands; }
    QVariantList commandRows() const;
    // Set from the start of a run until its result is in, and empty otherwise.
    const std::optional<QUuid>& runningID() const { return m_runningID; }
    /// The last lines that the last run printed.
    const QString& output() const { return m_output; }
    // Changes as soon as a run starts, while lastRunSucceeded still tells of the run before until
    // the new one ends. Before the first run that is true.
    const QString& lastRunName() const { return m_lastRunName; }
    bool lastRunSucceeded() const { return m_lastRunSucceeded; }

    Q_INVOKABLE void addCommand(const QString& name, const QString& command);
    void removeCommand(QUuid id);
    /// Does nothing while another command runs.
    QCoro::Task<> run(SavedCommand command);
    // Rows count in the order of commandRows, and an index out of range is ignored.
    Q_INVOKABLE void removeCommandRow(int row);
    Q_INVOKABLE void runCommandRow(int row);

    const QList<Listener>& listeners() const { return m_listeners; }
    QVariantList listenerRows() const;
    bool loadingPorts() const { return m_loadingPorts; }
    // The process that the next stop would end; empty when none is armed.
    std::optional<qint32> confirmKillPID() const { return m_confirmKillPID; }

    // Returns without waiting for the listing; portsChanged is emitted at the start and again when
    // the rows are in.
    Q_INVOKABLE void refreshPorts() { loadPorts(); }
    /// The first call for a process only asks for confirmation; the second ends it.
    void stop(const Listener& listener);
    void openInBrowser(const Listener& listener);
    Q_INVOKABLE void stopListenerRow(int row);
    Q_INVOKABLE void openListenerRow(int row);

    const QString& utilityInput() const { return m_utilityInput; }
    void setUtilityInput(const QString& text);
    const QString& utilityOutput() const { return m_utilityOutput; }

    Q_INVOKABLE void formatJSON(bool pretty);
    Q_INVOKABLE void base64Encode();
    Q_INVOKABLE void base64Decode();
    Q_INVOKABLE void newUUID();
    Q_INVOKABLE void timestamp();
    Q_INVOKABLE void urlEncode();
    Q_INVOKABLE void urlDecode();

    Q_INVOKABLE void copy(const QString& text);

signals:
    void commandsChanged();
    void portsChanged();
    void utilityInputChanged();
    void utilityOutputChanged();

private:
    void saveCommands();
    QCoro::Task<> loadPorts();
    // Takes a copy, because the list that held the listener may be replaced while the coroutine
    // waits.
    QCoro::Task<> terminate(Listener listener);
    // The utilities write through this, so utilityOutputChanged follows only when the text
    // differs.
    void setUtilityOutput(const QString& text);

    Clock& m_clock;
    Preferences& m_preferences;
    Pasteboard& m_pasteboard;
    Workspace& m_workspace;
    ListeningPorts& m_ports;

    QList<SavedCommand> m_commands;
    std::optional<QUuid> m_runningID;
    // Also holds the notes shown during a run and after one that printed nothing.
    QString m_output;
    QString m_lastRunName;
    bool m_lastRunSucceeded = true;
    QList<Listener> m_listeners;
    bool m_loadingPorts = false;
    std::optional<qint32> m_confirmKillPID;
    // Holds the delayed listing that follows an attempt to end a process.
    Clock::Timer m_pendingRefresh;
    QString m_utilityInput;
    QString m_utilityOutput;
};
