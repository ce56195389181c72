/*
 * Keeps the state of the converter, which is a kind, a pair of units, an amount and the text of
 * the input line, and keeps these in step. A typed line is parsed into the state. A choice from a
 * menu sets the state and then writes the line, which is parsed in turn. For money, each change of
 * pair looks for a cached rate and requests one if there is none; the answer arrives later by
 * signal. Each of these paths ends in `changed`, from which the page rereads everything.
 */
#include "tools/units/UnitsConverterTool.h"

#include "core/Assign.h"
#include "core/Dates.h"
#include "core/Persist.h"
#include "tools/units/UnitsLine.h"

namespace {

constexpr auto recentKey = "tavrin.units.recent";
constexpr qsizetype mostRecent = 3;
// Joins the two labels of a recent pair and splits them again, so saved pairs can only be read
// back while it stays the same.
constexpr auto arrow = " → ";
/// Setting up the first secure connection would compete with the first frame.
constexpr auto firstRefreshDelay = 1s;

// The pair and amount that a kind opens with.
struct Start {
    const char* from;
    const char* to;
    double amount;
};
/// In the order of the kinds.
constexpr Start starts[] = {{"USD", "INR", 100}, {"ft", "cm", 5},
                            {"kg", "lb", 70},    {"°C", "°F", 24},
                            {"GB", "MB", 2.5},   {"Asia/Kolkata", "America/Los_Angeles", 0}};

// Recent pairs hold the names of places, not their time zones, so this finds the way back. Null
// when no place has the name.
const Units::UnitDef* placeNamed(const QString& name) {
    const auto& places = Units::of(Units::Kind::time);
    const auto place = std::ranges::find(places, name, &Units::UnitDef::name);
    return place == places.end() ? nullptr : &*place;
}

} // namespace

UnitsConverterTool::UnitsConverterTool(Clock& clock, HttpClient& http, Pasteboard& pasteboard,
                                       Preferences& preferences, const QString& ratesAddress)
    : IslandTool("units", "Units", "arrow.left.arrow.right", "Learning"),
      m_clock(clock),
      m_preferences(preferences),
      m_rates(clock, http, ratesAddress),
      m_recent(Persist::load<QStringList>(preferences, recentKey)
                   .value_or(QStringList{"USD → INR", "ft → cm", "°C → °F"})),
      m_firstRefresh(clock.delay(firstRefreshDelay, [this] { refreshRate(); })),
      m_page(*this, clock, pasteboard) {
    connect(&m_rates, &ExchangeRates::answered, this,
            [this](const QString& from, const QString& to, const std::optional<ExchangeRates::Rate>& rate) {
                // The pair may have changed while the request ran. An answer for another pair is
                // not shown, though its rate is in the cache by then.
                if (from == m_from && to == m_to)
                    showRate(rate, "Couldn't get today's rate. Check your internet.");
            });
}

View UnitsConverterTool::expandedView() const {
    return View::of("Units/UnitsConverterView", &m_page);
}

void UnitsConverterTool::choose(Kind kind) {
    if (!assign(m_kind, kind))
        return;
    // Indexed by the enum's value, so a new kind needs a row at the same position.
    const Start& start = starts[size_t(kind)];
    m_from = start.from;
    m_to = start.to;
    m_amount = start.amount;
    syncInput();
}

void UnitsConverterTool::setInput(const QString& input) {
    // The same text again is not parsed, but `changed` is still emitted below.
    if (assign(m_input, input))
        parse();
    emit changed();
}

void UnitsConverterTool::parse() {
    const auto line = UnitsLine::read(m_input);
    // A line that does not resolve, as when it is half typed, leaves the last good state standing.
    if (!line)
        return;
    m_amount = line->amount;
    // An amount alone keeps the pair: typing "7" after "5 ft in cm" gives 7 ft in cm.
    if (line->from) {
        m_kind = line->from->kind;
        m_from = line->from->id;
        const auto& units = Units::of(m_kind);
        // A target of another kind is ignored. Without a usable one the old target stays if it
        // belongs to the kind and differs from the source. Otherwise the first unit that is not
        // the source is taken: after USD to INR, "5 ft" goes to m, and "5 m" goes to km.
        if (line->to && line->to->kind == m_kind)
            m_to = line->to->id;
        else if (m_to == m_from || !Units::find(m_kind, m_to))
            m_to = units[units.first().id == m_from ? 1 : 0].id;
        refreshRate();
        remember();
    }
    emit changed();
}

void UnitsConverterTool::pick(Side side, const QString& id) {
    (side == Side::from ? m_from : m_to) = id;
    remember();
    syncInput();
}

void UnitsConverterTool::pickRecent(const QString& entry) {
    // Entries of the other kinds give null here, since their labels are unit ids and not names of
    // places.
    const auto *left = placeNamed(entry.section(arrow, 0, 0)), *right = placeNamed(entry.section(arrow, 1));
    if (left && right) {
        m_kind = Kind::time;
        m_from = left->id;
        return pick(Side::to, right->id);
    }
    // Entries of units are turned into a typed line and parsed, which also finds their kind: with
    // an amount of 5, "ft → cm" becomes "5 ft in cm". Coming from the clocks, whose amount means
    // nothing, it starts at 1.
    m_input = UnitsLine::exactAmount(m_kind == Kind::time ? 1 : m_amount) + u' ' +
              QString(entry).replace(arrow, " in ");
    // Called directly and not through `setInput`, so it runs even if the line is the same as
    // before.
    parse();
    emit changed();
}

void UnitsConverterTool::swap() {
    // The amount stays with the source side: 5 ft in cm becomes 5 cm in ft.
    m_from.swap(m_to);
    syncInput();
}

void UnitsConverterTool::refreshRate() {
    if (m_kind != Kind::money || m_from == m_to)
        return;
    // Run even when nothing is cached, as it clears the rate of the previous pair, which would
    // otherwise be applied to this one.
    showRate(m_rates.cached(m_from, m_to), {});
    if (!m_rate)
        m_rates.request(m_from, m_to);
}

QString UnitsConverterTool::name(const QString& id) const {
    const Units::UnitDef* unit = Units::find(m_kind, id);
    return unit ? unit->name : id;
}

std::optional<double> UnitsConverterTool::convert(double amount) const {
    if (m_kind != Kind::money)
        return Units::convert(m_kind, amount, m_from, m_to);
    // Needs no rate, and `refreshRate` does not fetch one for such a pair.
    if (m_from == m_to)
        return amount;
    return m_rate ? std::optional(amount * *m_rate) : std::nullopt;
}

QString UnitsConverterTool::sourceNote() const {
    switch (m_kind) {
    case Kind::money:
        // An empty note means that a request is still running; a failed one leaves its own text.
        return m_from == m_to ? "Same currency" : m_rateNote.isEmpty() ? "Getting today's rate…" : m_rateNote;
    case Kind::length:
    case Kind::weight:
        if (const auto one = convert(1))
            return QString("1 %1 = %2 %3").arg(m_from, UnitsLine::number(*one), m_to);
        return {};
    case Kind::temp:
        return "°F = °C × 9/5 + 32";
    case Kind::data:
        return "1 GB = " + UnitsLine::number(1000) + " MB (decimal)";
    case Kind::time:
        break;
    }
    return timeDifference();
}

QString UnitsConverterTool::timeDifference() const {
    const QTimeZone from(m_from.toUtf8()), to(m_to.toUtf8());
    if (!from.isValid() || !to.isValid())
        return {};
    const QDateTime now = m_clock.now();
    // Both offsets are taken at this moment, so daylight saving counts. From India (+5:30) to
    // California in winter (−8:00) it is −48600 seconds, or 810 minutes: "13h 30m behind".
    const int seconds = to.offsetFromUtc(now) - from.offsetFromUtc(now);
    if (seconds == 0)
        return name(m_to) + " is on the same time as " + name(m_from);
    const int minutes = std::abs(seconds) / 60;
    QString span = QString("%1h").arg(minutes / 60);
    if (minutes % 60 != 0)
        span += QString(" %1m").arg(minutes % 60);
    return name(m_to) + " is " + span + (seconds > 0 ? " ahead of " : " behind ") + name(m_from);
}

QString UnitsConverterTool::timeIn(const QDateTime& date, const QString& zone) {
    return Dates::shortTime(date, QTimeZone(zone.toUtf8()));
}

void UnitsConverterTool::syncInput() {
    // Comes first because the parse below may not do it: the line for places starts with a word
    // and does not resolve, and an unchanged line is not parsed.
    refreshRate();
    setInput(m_kind == Kind::time ? "Now in " + name(m_from) + arrow + name(m_to)
                                  : UnitsLine::roundedAmount(m_amount) + u' ' + m_from + " in " + m_to);
}

void UnitsConverterTool::remember() {
    m_recent.prepend(label(m_from) + arrow + label(m_to));
    // Keeps the first of two equal entries, so a pair used again moves to the front instead of
    // appearing twice.
    m_recent.removeDuplicates();
    m_recent = m_recent.mid(0, mostRecent);
    Persist::save(m_preferences, m_recent, recentKey);
}

void UnitsConverterTool::showRate(const std::optional<ExchangeRates::Rate>& rate,
                                  const QString& noteWithout) {
    // Cleared first, so that without a new rate no conversion can use the old one.
    m_rate.reset();
    m_rateNote = noteWithout;
    if (rate) {
        m_rate = rate->rate;
        m_rateNote = QString("1 %1 = %2 %3 · European Central Bank, %4")
                         .arg(m_from, UnitsLine::number(rate->rate), m_to, rate->date);
    }
    emit changed();
}
