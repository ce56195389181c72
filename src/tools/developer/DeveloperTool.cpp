/*
 * Runs saved shell commands, lists and stops listening programs, and converts text from an input
 * to an output. The first two wait in coroutines, so a call can return before its work is done,
 * and the result is announced later through commandsChanged or portsChanged. After each wait a
 * QPointer tells whether the tool still exists before a member is touched. The utilities answer at
 * once and write their error messages into the output too.
 */
#include "tools/developer/DeveloperTool.h"

#include "core/Assign.h"
#include "core/Persist.h"
#include "core/Shell.h"
#include "core/Text.h"
#include "platform/ListeningPorts.h"
#include "platform/Pasteboard.h"
#include "platform/Workspace.h"
#include "tools/developer/JsonLayout.h"
#include "tools/developer/TextUtilities.h"

#include <QPointer>

namespace {

constexpr auto commandsKey = "tavrin.dev.commands";
constexpr int shownLines = 40;
/// How long a stopped program is given to exit before the ports are listed again.
constexpr auto exitTime = 600ms;

QString tailOf(const QString& output) {
    qsizetype start = output.size();
    for (int lineFeeds = 0; start > 0; --start)
        if (output[start - 1] == u'\n' && ++lineFeeds == shownLines)
            break;
    return Text::trimSpacesAndBreaks(QStringView(output).sliced(start));
}

QString hostAndPort(const Listener& listener) {
    return "localhost:" + listener.port;
}

} // namespace

DeveloperTool::DeveloperTool(Clock& clock, Preferences& preferences, Pasteboard& pasteboard,
                             Workspace& workspace, ListeningPorts& ports)
    : IslandTool("developer", "Developer", "chevron.left.forwardslash.chevron.right", "Other"),
      m_clock(clock),
      m_preferences(preferences),
      m_pasteboard(pasteboard),
      m_workspace(workspace),
      m_ports(ports),
      m_commands(
          Persist::load<QList<SavedCommand>>(preferences, commandsKey).value_or(QList<SavedCommand>())) {
    for (const auto signal : {&DeveloperTool::commandsChanged, &DeveloperTool::portsChanged,
                              &DeveloperTool::utilityInputChanged, &DeveloperTool::utilityOutputChanged})
        connect(this, signal, this, &IslandTool::changed);
}

void DeveloperTool::copy(const QString& text) {
    m_pasteboard.copy(text);
}

// Commands

QVariantList DeveloperTool::commandRows() const {
    // While nothing runs, m_runningID is empty and equals no id, so no row is marked as running.
    QVariantList rows;
    for (const SavedCommand& saved : m_commands)
        rows << QVariantMap{{"id", saved.id.toString()},
                            {"name", saved.name},
                            {"command", saved.command},
                            {"isRunning", saved.id == m_runningID}};
    return rows;
}

void DeveloperTool::addCommand(const QString& name, const QString& command) {
    const QString line = Text::trimSpacesAndBreaks(command);
    if (line.isEmpty())
        return;
    const QString label = Text::trimSpaces(name);
    // A blank name is replaced by the command: " " with "ls -la\n" is stored as "ls -la" for both.
    m_commands << SavedCommand{QUuid::createUuid(), label.isEmpty() ? line : label, line};
    saveCommands();
}

void DeveloperTool::removeCommand(QUuid id) {
    // A run of the removed command goes on, since run works on its own copy.
    m_commands.removeIf([id](const SavedCommand& saved) { return saved.id == id; });
    saveCommands();
}

void DeveloperTool::saveCommands() {
    Persist::save(m_preferences, m_commands, commandsKey);
    emit commandsChanged();
}

QCoro::Task<> DeveloperTool::run(SavedCommand command) {
    if (m_runningID)
        co_return;
    // Set before the wait, so that a second call made meanwhile ends at the check above.
    m_runningID = command.id;
    m_lastRunName = command.name;
    m_output = "Running…";
    emit commandsChanged();

    const QPointer alive(this);
    // A login shell reads the user's login files, so a PATH set there applies. The command starts
    // in the home folder.
    const QStringList arguments{"-lc", "cd ~ && " + command.command};
    const Shell::Result result = co_await Shell::run("/bin/zsh", arguments);
    if (!alive)
        co_return;
    // Cleared after a failure as well, or no further command could run.
    m_runningID.reset();
    m_lastRunSucceeded = result.succeeded;
    m_output = tailOf(result.output);
    // The text is already trimmed, so a command that printed only blank lines counts as having no
    // output.
    if (m_output.isEmpty())
        m_output = result.succeeded ? "Done (no output)" : "Failed (no output)";
    emit commandsChanged();
}

void DeveloperTool::removeCommandRow(int row) {
    if (row >= 0 && row < m_commands.size())
        removeCommand(m_commands.at(row).id);
}

void DeveloperTool::runCommandRow(int row) {
    if (row >= 0 && row < m_commands.size())
        run(m_commands.at(row));
}

// Ports

QVariantList DeveloperTool::listenerRows() const {
    QVariantList rows;
    for (const Listener& listener : m_listeners)
        rows << QVariantMap{{"id", listener.id()},
                            {"port", listener.port},
                            {"process", listener.process},
                            {"pid", listener.pid},
                            {"address", hostAndPort(listener)},
                            {"isArmed", listener.pid == m_confirmKillPID}};
    return rows;
}

QCoro::Task<> DeveloperTool::loadPorts() {
    // Announced before the wait, so that a page can show the loading; the old rows stay until the
    // new listing has arrived.
    m_loadingPorts = true;
    emit portsChanged();

    const QPointer alive(this);
    const QString listing = co_await m_ports.listing();
    if (!alive)
        co_return;
    m_listeners = parseListeners(listing);
    for (Listener& listener : m_listeners)
        listener.process = m_ports.fullName(listener.pid, listener.process);
    m_loadingPorts = false;
    emit portsChanged();
}

void DeveloperTool::stop(const Listener& listener) {
    // A process that is not yet armed is armed, and nothing more happens. Only one is armed at a
    // time: stopping 310, then 422, then 422 again ends 422 alone, and 310 would have to be
    // confirmed anew.
    if (assign(m_confirmKillPID, listener.pid)) {
        emit portsChanged();
        return;
    }
    // Disarmed before the process is ended, so a further call for the same id asks again.
    m_confirmKillPID.reset();
    emit portsChanged();
    terminate(listener);
}

// The row may be hours old and its process id by now another program's, so the ports are listed afresh.
QCoro::Task<> DeveloperTool::terminate(Listener listener) {
    const QPointer alive(this);
    const QString listing = co_await m_ports.listing();
    if (!alive)
        co_return;
    // Zero and negative ids are kept out because POSIX signals take them for groups of processes.
    // A listener that the fresh listing no longer holds is left alone.
    if (listener.pid > 0 && std::ranges::count(parseListeners(listing), listener.id(), &Listener::id) > 0)
        m_ports.terminate(listener.pid);
    // Runs even when nothing was ended, so a row that was out of date disappears too.
    m_pendingRefresh = m_clock.delay(exitTime, [this] { refreshPorts(); });
}

void DeveloperTool::openInBrowser(const Listener& listener) {
    // The port is text taken from a listing; strict parsing makes a malformed address invalid, and
    // then nothing is opened.
    if (const QUrl address("http://" + hostAndPort(listener), QUrl::StrictMode); address.isValid())
        m_workspace.open(address);
}

void DeveloperTool::stopListenerRow(int row) {
    if (row >= 0 && row < m_listeners.size())
        stop(m_listeners.at(row));
}

void DeveloperTool::openListenerRow(int row) {
    if (row >= 0 && row < m_listeners.size())
        openInBrowser(m_listeners.at(row));
}

// Text utilities

void DeveloperTool::setUtilityInput(const QString& text) {
    if (assign(m_utilityInput, text))
        emit utilityInputChanged();
}

void DeveloperTool::setUtilityOutput(const QString& text) {
    if (assign(m_utilityOutput, text))
        emit utilityOutputChanged();
}

void DeveloperTool::formatJSON(bool pretty) {
    // On failure the message replaces the earlier output, and the input stays for correction.
    setUtilityOutput(
        JsonLayout::rewrite(m_utilityInput, pretty).value_or("That doesn't look like valid JSON."));
}

void DeveloperTool::base64Encode() {
    // Base64 encodes bytes, so the text becomes UTF-8 first: "é" is C3 A9 and gives "w6k=".
    setUtilityOutput(QString::fromLatin1(m_utilityInput.toUtf8().toBase64()));
}

void DeveloperTool::base64Decode() {
    setUtilityOutput(TextUtilities::base64Decoded(m_utilityInput).value_or("That isn't valid Base64 text."));
}

void DeveloperTool::newUUID() {
    setUtilityOutput(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

void DeveloperTool::timestamp() {
    // The time comes from m_clock, the same source as the delays, so a substituted clock governs
    // both.
    setUtilityOutput(TextUtilities::timestamp(m_utilityInput, m_clock.now()));
}

void DeveloperTool::urlEncode() {
    setUtilityOutput(TextUtilities::urlEncoded(m_utilityInput));
}

void DeveloperTool::urlDecode() {
    // Text that cannot be decoded is shown unchanged, where the JSON and Base64 utilities show a
    // message.
    setUtilityOutput(TextUtilities::urlDecoded(m_utilityInput).value_or(m_utilityInput));
}
