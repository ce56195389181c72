/*
 * Keeps one cell's content map up to date. Once QML has set the properties, `componentComplete`
 * connects the widget's engines and the size to `refresh`, which rebuilds the map, signals if it
 * differs and books the next run for content that changes with time. The map comes from the widget
 * namespaces, fed with the engines that `m_home` holds, while the user's actions go straight to
 * those engines.
 */
#include "tools/home/HomeWidgetModel.h"

#include "core/Assign.h"
#include "kit/KitEngine.h"
#include "tools/home/Widgets.h"
#include "tools/nowplaying/NowPlayingTool.h"
#include "tools/system/SystemTool.h"

using enum HomeWidget;

// Ends the monitoring a large battery cell may have started. If none is on, `setMonitoring`
// returns before it touches `m_home`, which may still be null here.
HomeWidgetModel::~HomeWidgetModel() {
    setMonitoring(false);
}

int HomeWidgetModel::tickSeconds() const {
    if (HomeWidget(m_widget) == clocks)
        return 60;
    // Read back from the content, so `refresh` must store the new map before it asks for the tick.
    const bool hasMovingBar =
        m_content.value("isPlaying").toBool() && m_content.value("hasProgress").toBool();
    return HomeWidget(m_widget) == upNext || hasMovingBar ? 1 : 0;
}

void HomeWidgetModel::refresh() {
    if (!m_isComplete)
        return;
    setMonitoring(HomeWidget(m_widget) == battery && WidgetSize(m_size) == WidgetSize::large);
    if (assign(m_content, currentContent()))
        emit contentChanged();

    // An engine or a resize can bring us here before the booked tick, which is dropped so that one
    // timer at most is pending.
    m_nextTick.reset();
    if (const qint64 interval = tickSeconds() * 1000; interval > 0) {
        Clock& clock = KitEngine::of(*this).clock();
        // Waits for the next whole interval and not for a full one: at 12:00:42.5 a minute tick
        // comes after 17.5 s, as the minute turns.
        const Clock::Duration untilNext(interval - clock.now().toMSecsSinceEpoch() % interval);
        m_nextTick = clock.delay(untilNext, [this] { refresh(); });
    }
}

void HomeWidgetModel::toggleTodo(int position) {
    TodosWidget::toggle(*m_home->engines().notes, position);
}

void HomeWidgetModel::send(const QString& command) {
    m_home->engines().nowPlaying->send(command);
}

void HomeWidgetModel::componentComplete() {
    m_isComplete = true;
    for (const IslandTool* engine : m_home->engines().behind(HomeWidget(m_widget)))
        connect(engine, &IslandTool::changed, this, &HomeWidgetModel::refresh);
    connect(this, &HomeWidgetModel::sizeChanged, this, &HomeWidgetModel::refresh);
    refresh();
}

QVariantMap HomeWidgetModel::currentContent() const {
    const HomeEngines& engines = m_home->engines();
    const auto widget = HomeWidget(m_widget);
    // The switch dereferences engines on the strength of this check. `upNext` is let through
    // because it copes with missing engines itself.
    if (widget != upNext && engines.behind(widget).isEmpty())
        return WidgetContent::empty("Not available", "This tool isn't installed.");

    const auto size = WidgetSize(m_size);
    const QDateTime now = KitEngine::of(*this).clock().now();
    switch (widget) {
    case nowPlaying:
        return NowPlayingWidget::content(*engines.nowPlaying, size, now);
    case aiUsage:
        return AIUsageWidget::content(*engines.aiUsage, size);
    case todos:
        return TodosWidget::content(*engines.notes, size);
    case battery:
        return BatteryWidget::content(*engines.system, size);
    case shelf:
        return ShelfWidget::content(*engines.shelf, size);
    case clipboard:
        return ClipboardWidget::content(*engines.clipboard, size, now);
    case screenTime:
        return ScreenTimeWidget::content(*engines.screenTime, size);
    case clocks:
        return ClocksWidget::content(*engines.time, size, now);
    case weather:
        return WeatherWidget::content(*engines.weather, size);
    case upNext:
        break;
    }
    return UpNextWidget::content(engines, size, now);
}

void HomeWidgetModel::setMonitoring(bool monitors) {
    // The state is stored first and an unchanged one goes no further, so starts and stops
    // alternate.
    if (!assign(m_monitors, monitors) || !m_home->engines().system)
        return;
    if (monitors)
        m_home->engines().system->startMonitoring();
    else
        m_home->engines().system->stopMonitoring();
}
