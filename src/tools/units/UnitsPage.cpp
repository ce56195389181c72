/*
 * Turns the converter's state into strings, maps and rows for QML, and passes the page's actions
 * on to the tool. It stores no state of its own: each getter works from the tool as it is at that
 * moment, and the tool's `changed` signal is forwarded so that the bindings read again. The clocks
 * and the amounts share the same properties, and the kind decides which of them fills these.
 */
#include "tools/units/UnitsPage.h"

#include "platform/Pasteboard.h"
#include "tools/units/UnitsConverterTool.h"
#include "tools/units/UnitsLine.h"

namespace {

using Side = UnitsConverterTool::Side;

constexpr int glanceHours[] = {9, 13, 18, 22};
constexpr double glanceAmounts[] = {1, 10, 100, 1000};

} // namespace

UnitsPage::UnitsPage(UnitsConverterTool& tool, Clock& clock, Pasteboard& pasteboard)
    : m_tool(tool), m_clock(clock), m_pasteboard(pasteboard) {
    connect(&tool, &IslandTool::changed, this, &UnitsPage::changed);
}

int UnitsPage::kind() const {
    return int(m_tool.kind());
}

bool UnitsPage::showsClocks() const {
    return m_tool.kind() == Units::Kind::time;
}

QString UnitsPage::input() const {
    return m_tool.input();
}

QVariantMap UnitsPage::from() const {
    return side(m_tool.from(), UnitsLine::number(m_tool.amount()));
}

QVariantMap UnitsPage::to() const {
    return side(m_tool.to(), resultText(m_tool.amount()));
}

QString UnitsPage::note() const {
    return m_tool.sourceNote();
}

bool UnitsPage::canCopy() const {
    // False for places, and for money until a rate is there.
    return m_tool.convert(m_tool.amount()).has_value();
}

QVariantList UnitsPage::glance() const {
    QVariantList rows;
    const auto add = [&](const QString& left, const QString& right) {
        // The id is the row's position, counted before the row is added, so it starts at 0.
        rows << QVariantMap{{"id", rows.size()}, {"left", left}, {"right", right}};
    };
    if (showsClocks()) {
        for (const int hour : glanceHours) {
            // The hour is taken in the machine's own time zone, and that one instant is then
            // written for both places.
            const QDateTime wanted(m_clock.now().date(), QTime(hour, 0));
            // An hour that the day lacks, because the clocks jump over it, can give an invalid
            // time; the present moment stands in.
            const QDateTime instant = wanted.isValid() ? wanted : m_clock.now();
            add(m_tool.timeIn(instant, m_tool.from()), m_tool.timeIn(instant, m_tool.to()));
        }
    } else {
        for (const double amount : glanceAmounts)
            add(UnitsLine::number(amount) + u' ' + m_tool.from(), resultText(amount));
    }
    return rows;
}

QStringList UnitsPage::recent() const {
    return m_tool.recent();
}

void UnitsPage::choose(int kind) {
    // The number is cast without a check, so it must be a position in `kinds`.
    m_tool.choose(Units::Kind(kind));
}

void UnitsPage::setInput(const QString& input) {
    m_tool.setInput(input);
}

void UnitsPage::parse() {
    m_tool.parse();
}

void UnitsPage::pickFrom(int item) {
    // The position refers to the menu that `side` builds. Both go through the units of the current
    // kind in table order, so the menu must not be sorted or filtered there alone.
    m_tool.pick(Side::from, Units::of(m_tool.kind()).at(item).id);
}

void UnitsPage::pickTo(int item) {
    m_tool.pick(Side::to, Units::of(m_tool.kind()).at(item).id);
}

void UnitsPage::pickRecent(const QString& entry) {
    m_tool.pickRecent(entry);
}

void UnitsPage::swap() {
    m_tool.swap();
}

void UnitsPage::copy() {
    // The figure goes without its unit.
    m_pasteboard.copy(resultText(m_tool.amount()));
}

QVariantMap UnitsPage::side(const QString& id, const QString& amount) const {
    QStringList items;
    for (const Units::UnitDef& unit : Units::of(m_tool.kind()))
        items << (unit.id == unit.name || showsClocks() ? unit.name : unit.name + " (" + unit.id + u')');
    return {{"value", showsClocks() ? m_tool.timeIn(m_clock.now(), id) : amount},
            {"unit", m_tool.label(id)},
            {"items", items}};
}

QString UnitsPage::resultText(double amount) const {
    const auto result = m_tool.convert(amount);
    return result ? UnitsLine::number(*result) : "…";
}
