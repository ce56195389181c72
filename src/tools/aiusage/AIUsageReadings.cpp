// What AIUsageTool derives from its readings, for its page, the closed island and Home.

#include "tools/aiusage/AIUsageTool.h"

#include "tools/aiusage/UsageFormat.h"
#include "tools/aiusage/UsageInk.h"
#include "tools/aiusage/WebUsageSession.h"

#include <QMetaEnum>

#include <algorithm>

namespace {

struct Look {
    const char* name;
    const char* badge;
    double red, green, blue;
    /// What signing in would bring.
    const char* offer = "";
};

// The table is indexed by the enum's number, so its entries must stay in the order of Provider:
// codex is 2 and picks the third. A provider added to the enum needs an entry at the same position
// here.
const Look& lookOf(AIUsageTool::Provider provider) {
    static constexpr Look looks[] = {
        {"Claude", "C", 0.851, 0.467, 0.341, "Session and weekly limits. Unofficial, may stop working."},
        {"Claude Code", "›_", 0.914, 0.725, 0.651},
        {"Codex", "X", 0.612, 0.765, 1},
        {"Cursor", "Cu", 0.851, 0.851, 0.851, "Included and on-demand usage. Unofficial, may stop working."},
        {"ChatGPT", "G", 0.494, 0.827, 0.698, "Chat has no meter. Shows Work/Codex limits only."}};
    return looks[size_t(provider)];
}

/// None for a meter that takes no part in the ranking, which compares as lower than any percent.
std::optional<double> rank(const UsageMeter& meter) {
    return meter.isLimit ? meter.percent : std::nullopt;
}

QString note(UsageStatus::Kind status) {
    switch (status) {
    case UsageStatus::failed:
        return "Couldn't read";
    case UsageStatus::loading:
        return "Checking…";
    case UsageStatus::signedOut:
        return "Not connected";
    // A ready reading ends up here and gets a null string.
    default:
        return {};
    }
}

// At most the first two meters reach the page, and their ids are their positions, 0 and 1. A meter
// without a percent gets a fill of 0, and hasFill tells it from one that really stands at 0. A
// percent of 130 is clamped to 100 and so gives a fill of 1.
QVariantList meterRows(const QList<UsageMeter>& meters, const QColor& tint) {
    QVariantList rows;
    for (const UsageMeter& meter : meters.mid(0, 2))
        rows << QVariantMap{{"id", rows.size()},
                            {"label", meter.label},
                            {"value", meter.value},
                            {"detail", meter.detail},
                            {"hasFill", meter.percent.has_value()},
                            {"fill", std::clamp(meter.percent.value_or(0), 0.0, 100.0) / 100},
                            {"colour", UsageInk::bar(meter, tint)}};
    return rows;
}

} // namespace

// The enumerator's own name, such as "claudeCode". It ends the preference key that remembers a
// sign-in, so renaming an enumerator would lose what is stored under the old name.
QString AIUsageTool::rawValue(Provider provider) {
    return QMetaEnum::fromType<Provider>().valueToKey(int(provider));
}

QString AIUsageTool::displayName(Provider provider) {
    return lookOf(provider).name;
}

QColor AIUsageTool::color(Provider provider) {
    const Look& look = lookOf(provider);
    return Ink::rgb(look.red, look.green, look.blue);
}

QList<AIUsageTool::RankedLimit> AIUsageTool::rankedLimits() const {
    QList<RankedLimit> limits;
    for (const auto& [provider, usage] : m_usage.asKeyValueRange())
        for (const UsageMeter& meter : usage.meters)
            if (const auto percent = rank(meter))
                limits.append({provider, meter, *percent});
    // The map runs in enum order and the sort is stable, so equal percents keep that order: with
    // Claude and Codex both at 80, Claude stays first.
    std::ranges::stable_sort(limits, std::greater(), &RankedLimit::percent);
    return limits;
}

// Covers just the providers that have an entry in m_usage, and leaves out those whose reading is
// empty.
QList<AIUsageTool::ProviderSummary> AIUsageTool::providerSummaries() const {
    QList<ProviderSummary> summaries;
    for (const auto& [provider, usage] : m_usage.asKeyValueRange()) {
        if (usage.is(UsageStatus::empty))
            continue;
        summaries.append({.provider = provider, .note = note(usage.status.kind)});
        // The check for meters must come first, since the result of max_element is dereferenced.
        // Among equals it takes the earliest, so when no meter has a rank the provider's first
        // meter is chosen.
        if (!usage.meters.isEmpty())
            summaries.last().meter = *std::ranges::max_element(usage.meters, {}, rank);
    }
    return summaries;
}

QString AIUsageTool::updatedText() const {
    if (m_isRefreshing)
        return "Updating…";
    if (!m_lastUpdated)
        return "Not checked yet";
    // Whole minutes, rounded down: 59 seconds give 0 and read as just now, while 119 seconds give
    // 1. A clock that was set back gives a negative number, which also reads as just now.
    const qint64 minutes = m_lastUpdated->msecsTo(m_clock.now()) / 60'000;
    return minutes < 1 ? "Updated just now" : QString("Updated %1 min ago").arg(minutes);
}

bool AIUsageTool::hasLimitAt(double percent) const {
    const QList<RankedLimit> limits = rankedLimits();
    // The list is sorted, so its first entry alone decides.
    return !limits.isEmpty() && limits.first().percent >= percent;
}

int AIUsageTool::compactPriority() const {
    // Changes only once the fullest limit reaches 100; at 99.9 it is still 7. Unlike mood and
    // compactView, this does not look at m_onNotch.
    return hasLimitAt(100) ? 19 : 7;
}

std::optional<IslandMood> AIUsageTool::mood() const {
    return m_onNotch && hasLimitAt(90) ? std::optional(IslandMood::alert) : std::nullopt;
}

std::optional<View> AIUsageTool::compactView() const {
    // With the notch setting off the list stays empty, so that case and having no limits leave by
    // the same return.
    const QList<RankedLimit> limits = m_onNotch ? rankedLimits() : QList<RankedLimit>();
    if (limits.isEmpty())
        return std::nullopt;
    const auto& [provider, meter, percent] = limits.first();
    const QString text = UsageFormat::percent(percent);
    const QString help =
        QString("%1 %2: %3 used. %4").arg(displayName(provider), meter.label.toLower(), text, meter.detail);
    return View{"AIUsage/AIUsageCompactView",
                {{"percent", percent}, {"text", text}, {"colour", UsageInk::ring(percent)}, {"help", help}}};
}

QVariantList AIUsageTool::rows() const {
    QVariantList rows;
    // Goes through the fixed list rather than m_usage, so that a provider without an entry still
    // gets a row, which shows as loading.
    for (const Provider provider : providers) {
        const ProviderUsage usage = m_usage.value(provider, ProviderUsage::loading());
        const bool isWeb = m_web.contains(provider), isSignedOut = usage.is(UsageStatus::signedOut);
        const QString usualSource =
            isWeb ? m_web.at(provider).session->origin().host() : LocalUsageLogs::source;
        // A source that came with the reading wins, such as the plan that makeCodex puts there.
        const QString source = usage.source.isEmpty() ? usualSource : usage.source;
        const QString message =
            usage.is(UsageStatus::loading) ? note(UsageStatus::loading) : usage.status.text;
        // A signed-out row swaps its source for the note and its message for the offer. Signing in
        // is also open to a site whose reading failed, while signing out needs a site with a ready
        // reading.
        rows << QVariantMap{{"id", int(provider)},
                            {"name", displayName(provider)},
                            {"badge", lookOf(provider).badge},
                            {"colour", color(provider)},
                            {"source", isSignedOut ? note(UsageStatus::signedOut) : source},
                            {"message", isSignedOut ? lookOf(provider).offer : message},
                            {"meters", meterRows(usage.meters, color(provider))},
                            {"isSignedOut", isSignedOut},
                            {"canSignIn", isSignedOut || (isWeb && usage.is(UsageStatus::failed))},
                            {"canSignOut", isWeb && usage.is(UsageStatus::ready)}};
    }
    return rows;
}
