#pragma once

#include "core/Clock.h"
#include "framework/IslandTool.h"
#include "tools/units/ExchangeRates.h"
#include "tools/units/Units.h"
#include "tools/units/UnitsPage.h"

class Pasteboard;
class Preferences;

/// Converts an amount between two units of a kind, or compares the clocks of two places. The state follows
/// the input line as it is typed, and whenever the line is rewritten it is read back like a typed one.
class UnitsConverterTool : public IslandTool {
public:
    using Kind = Units::Kind;
    enum class Side { from, to };

    UnitsConverterTool(Clock& clock, HttpClient& http, Pasteboard& pasteboard, Preferences& preferences,
                       const QString& ratesAddress = ExchangeRates::serviceAddress);

    double islandHeight() const override { return 336; }
    View expandedView() const override;

    Kind kind() const { return m_kind; }
    const QString& input() const { return m_input; }
    double amount() const { return m_amount; }
    const QString& from() const { return m_from; }
    const QString& to() const { return m_to; }
    const std::optional<double>& rate() const { return m_rate; }
    const QString& rateNote() const { return m_rateNote; }
    /// Pairs such as "ft → cm", newest first.
    const QStringList& recent() const { return m_recent; }

    /// Loads the kind's default pair and amount, unless it is shown already.
    void choose(Kind kind);
    void setInput(const QString& input);
    /// Changes the state as far as the line resolves.
    void parse();
    void pick(Side side, const QString& id);
    void pickRecent(const QString& entry);
    void swap();
    void refreshRate();

    /// The long name of a unit of the kind shown; else the id itself.
    QString name(const QString& id) const;
    /// What stands for a unit in the recent pairs and on the menus.
    QString label(const QString& id) const { return m_kind == Kind::time ? name(id) : id; }
    /// None for places, and for money while the rate is unknown.
    std::optional<double> convert(double amount) const;
    QString sourceNote() const;
    QString timeDifference() const;
    static QString timeIn(const QDateTime& date, const QString& zone);

private:
    /// Ends every operation that sets the pair directly.
    void syncInput();
    void remember();
    void showRate(const std::optional<ExchangeRates::Rate>& rate, const QString& noteWithout);

    Clock& m_clock;
    Preferences& m_preferences;
    ExchangeRates m_rates;
    Kind m_kind = Kind::money;
    QString m_input = "100 USD in INR";
    double m_amount = 100;
    QString m_from = "USD";
    QString m_to = "INR";
    std::optional<double> m_rate;
    QString m_rateNote;
    QStringList m_recent;
    Clock::Timer m_firstRefresh;
    UnitsPage m_page;
};
