/*
 * Asks three sites for an account's limits through a WebUsageSession and turns the answers into a
 * ProviderUsage. Each fetch function sends its requests one after the other, sorts out missing
 * replies and refusals, and parses the rest with content. Small builders then pick a meter out of
 * a part of the JSON, and their lists are simply added up. Indexing a JSON value that is no object
 * gives undefined in Qt, so paths through absent fields need no checks of their own.
 */
#include "tools/aiusage/WebUsageProviders.h"

#include "core/Json.h"
#include "core/Numbers.h"
#include "tools/aiusage/UsageFormat.h"
#include "tools/aiusage/WebUsageSession.h"

#include <algorithm>

using UsageFormat::figure;

namespace {

using Reply = std::optional<WebUsageSession::Reply>;

// Reads the reply unchecked, so callers must have dealt with a missing one first.
bool isRefusal(const Reply& reply) {
    return reply->status == 401 || reply->status == 403;
}

/// Undefined unless the request succeeded.
QJsonValue content(const Reply& reply) {
    // No reply and a status other than 200 look the same from here on. Callers that must tell them
    // apart do so before they call this.
    return reply && reply->status == 200 ? Json::parse(reply->body.toUtf8())
                                         : QJsonValue(QJsonValue::Undefined);
}

// The plan "pro" gives "Pro · host · unofficial". A plan that is absent or not a string turns into
// an empty text and is left out.
QString sourceLine(const QString& host, const QJsonValue& plan = {}) {
    const QString plain = host + " · unofficial";
    return plan.toString().isEmpty() ? plain : UsageFormat::capitalised(plan.toString()) + " · " + plain;
}

ProviderUsage unreachable(const QString& host, const QString& source = {}) {
    return ProviderUsage::failed("Couldn't reach " + host + '.', source);
}

ProviderUsage unexpected(const QString& host, const QString& source = {}) {
    return ProviderUsage::failed(host + " answered in an unexpected way.", source);
}

/// With only letters and digits left as they are.
QString encoded(const QJsonValue& text) {
    // Qt leaves the four listed signs alone unless told otherwise. "a|b_1" becomes "a%7Cb%5F1",
    // and a value that is not a string becomes an empty text.
    return QUrl::toPercentEncoding(text.toString(), {}, "-._~");
}

// The builders give a list of one meter, or of none.

QList<UsageMeter> windowMeter(const QString& label, std::optional<double> percent,
                              const std::optional<QDateTime>& reset, const QDateTime& now) {
    // Without a percentage there is no meter, whereas a missing reset date only leaves the detail
    // empty.
    if (!percent)
        return {};
    return {UsageFormat::limit(label, *percent, UsageFormat::reset(reset, now), reset)};
}

QList<UsageMeter> claudeMeter(const QJsonValue& window, const QString& label, const QDateTime& now) {
    return windowMeter(label, figure(window["utilization"]),
                       UsageFormat::isoDate(window["resets_at"].toString()), now);
}

QList<UsageMeter> openAIMeter(const QJsonValue& window, const QString& label, const QDateTime& now) {
    return windowMeter(label, figure(window["used_percent"]),
                       UsageFormat::resetDate(window["reset_at"], window["reset_after_seconds"], now), now);
}

QList<UsageMeter> includedMeter(const QJsonValue& plan, const std::optional<QDateTime>& cycleEnd) {
    const auto used = figure(plan["used"]);
    const double limit = figure(plan["limit"]).value_or(0);
    // A limit of 0, which also stands for a missing one, would be divided by below. With 500 used
    // of 2000 the meter shows 25%, whatever the unit.
    if (!used || limit <= 0)
        return {};
    const QString reset = cycleEnd ? "Resets " + Dates::format(*cycleEnd, "d MMM") : QString();
    return {UsageFormat::limit("Included usage", *used / limit * 100, reset, cycleEnd)};
}

QList<UsageMeter> onDemandMeter(const QJsonValue& onDemand) {
    const auto usedCents = figure(onDemand["used"]);
    // Only an explicit false hides the meter; when the field is absent, the amount used is enough
    // to show it.
    if (!usedCents || onDemand["enabled"] == QJsonValue(false))
        return {};
    const QString used = UsageFormat::dollars(*usedCents / 100);
    UsageMeter meter{.label = "On-demand", .value = used, .detail = used, .isLimit = true};
    // With 1250 cents used of 5000 the fill is 25% and the detail "$12.50 of $50.00". Without a
    // limit the percentage stays unset and the detail is the amount alone.
    if (const double limitCents = figure(onDemand["limit"]).value_or(0); limitCents > 0) {
        meter.percent = *usedCents / limitCents * 100;
        meter.detail += " of " + UsageFormat::dollars(limitCents / 100);
    }
    return {meter};
}

QList<UsageMeter> requestsMeter(const QJsonValue& model) {
    const auto requests = figure(model["numRequests"]);
    if (!requests)
        return {};
    const QString count = QString::number(Numbers::truncated(*requests));
    const double most = figure(model["maxRequestUsage"]).value_or(0);
    // Without a maximum the count itself is the value, as there is nothing to take a percentage
    // of. Otherwise 150 of 500 shows 30%, with the count in the detail.
    if (most <= 0)
        return {{.label = "Requests", .value = count, .detail = count + " requests", .isLimit = true}};
    return {UsageFormat::limit("Requests", *requests / most * 100,
                               count + " requests of " + QString::number(Numbers::truncated(most)))};
}

} // namespace

namespace WebUsageProviders {

QCoro::Task<ProviderUsage> fetchClaude(WebUsageSession& session, const Clock& clock) {
    const QString host = session.origin().host(), source = sourceLine(host);
    const Reply reply = co_await session.fetch("/api/organizations");
    if (!reply)
        co_return unreachable(host, source);
    if (isRefusal(reply))
        co_return ProviderUsage::signedOut();
    const QJsonValue list = content(reply);
    const QJsonArray organizations = list.toArray();
    // Statuses other than 200 end here too, as content is undefined for them. One entry that is no
    // object spoils the whole list, while an empty list passes and leads to the message about no
    // limits.
    if (!list.isArray() || !std::all_of(organizations.begin(), organizations.end(),
                                        [](const QJsonValue& entry) { return entry.isObject(); }))
        co_return unexpected(host, source);

    // An account may belong to several organizations, and the first one that yields a meter
    // decides the result. A usage request that fails gives no meters, so the loop just goes on to
    // the next.
    for (const QJsonValue organization : organizations) {
        if (!organization["uuid"].isString())
            continue;
        const QString path =
            "/api/organizations/" + QUrl::toPercentEncoding(organization["uuid"].toString()) + "/usage";
        const QJsonValue usage = content(co_await session.fetch(path));
        const QList<UsageMeter> meters = claudeMeter(usage["five_hour"], "5-hour session", clock.now()) +
                                         claudeMeter(usage["seven_day"], "Weekly", clock.now());
        if (!meters.isEmpty())
            co_return ProviderUsage::ready(meters, source);
    }
    co_return ProviderUsage::empty("No usage limits found on this account.", source);
}

QCoro::Task<ProviderUsage> fetchChatGPT(WebUsageSession& session, const Clock& clock) {
    const QString host = session.origin().host();
    Reply reply = co_await session.fetch("/api/auth/session");
    if (!reply)
        co_return unreachable(host);
    const QJsonValue login = content(reply);
    // An answer without a token counts as signed out, including one whose status is not 200.
    if (!login["accessToken"].isString())
        co_return ProviderUsage::signedOut();

    QMap<QString, QString> headers;
    headers["Authorization"] = "Bearer " + login["accessToken"].toString();
    // The account id is optional: without it the request is still made, with the token alone.
    if (const QJsonValue account = login["account"]["id"]; account.isString())
        headers["chatgpt-account-id"] = account.toString();
    reply = co_await session.fetch("/backend-api/wham/usage", headers);
    if (!reply)
        co_return unreachable(host);
    if (isRefusal(reply))
        co_return ProviderUsage::signedOut();
    const QJsonValue usage = content(reply);
    if (!usage.isObject())
        co_return unexpected(host);

    // The plan is known only from this answer, so the failures above carry no source.
    const QString source = sourceLine(host, usage["plan_type"]);
    const QJsonValue limits = usage["rate_limit"];
    const QList<UsageMeter> meters = openAIMeter(limits["primary_window"], "Work 5-hour", clock.now()) +
                                     openAIMeter(limits["secondary_window"], "Work weekly", clock.now());
    if (meters.isEmpty())
        co_return ProviderUsage::empty("No Work/Codex limits on this plan.", source);
    co_return ProviderUsage::ready(meters, source);
}

QCoro::Task<ProviderUsage> fetchCursor(WebUsageSession& session, const Clock&) {
    const QString host = session.origin().host();
    const Reply reply = co_await session.fetch("/api/usage-summary");
    if (!reply)
        co_return unreachable(host);
    if (isRefusal(reply))
        co_return ProviderUsage::signedOut();

    // Apart from a refusal, a status other than 200 is not reported at once: it leaves the summary
    // without fields, no meter is built, and the older endpoints below get their turn.
    const QJsonValue summary = content(reply), usage = summary["individualUsage"];
    const QString source = sourceLine(host, summary["membershipType"]);
    QList<UsageMeter> meters =
        includedMeter(usage["plan"], UsageFormat::isoDate(summary["billingCycleEnd"].toString())) +
        onDemandMeter(usage["onDemand"]);

    // Older plans count requests instead.
    if (meters.isEmpty()) {
        const QJsonValue me = content(co_await session.fetch("/api/auth/me"));
        if (me["sub"].isString()) {
            // The count is asked for by user, so this needs the id from the request before. If
            // either step fails, the meters stay empty.
            const QJsonValue counts =
                content(co_await session.fetch("/api/usage?user=" + encoded(me["sub"])));
            meters = requestsMeter(counts["gpt-4"]);
        }
    }
    // Having no meters after both attempts is a failure here, not an empty account as for the
    // other two sites.
    if (meters.isEmpty())
        co_return ProviderUsage::failed("Couldn't read Cursor usage. Cursor may have changed its site.",
                                        source);
    co_return ProviderUsage::ready(meters, source);
}

} // namespace WebUsageProviders
