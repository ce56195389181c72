/*
 * Fetches the rate between two currencies over HTTP and keeps the last good one for each ordered
 * pair. A caller looks in the cache first and asks for a request when that gives nothing. The
 * outcome comes back by the `answered` signal, with or without a rate, once the coroutine resumes.
 */
#include "tools/units/ExchangeRates.h"

#include "core/Clock.h"
#include "core/JSONBits.h"
#include "core/Json.h"
#include "platform/HttpClient.h"

#include <QPointer>

namespace {

constexpr std::chrono::milliseconds freshSpan = 6h;
/// No two of the currencies are anywhere near this far apart.
constexpr double absurdRate = 1e9;
constexpr qsizetype longestDate = 64;

std::optional<ExchangeRates::Rate> readRate(const QByteArray& body, const QString& code,
                                            const QDateTime& now) {
    // A field that is absent or no number counts as 0, which the range check below turns away.
    const QJsonValue answer = Json::parse(QString::fromUtf8(body).toUtf8());
    const double rate = JSONBits::number(answer["rates"][code]).value_or(0);
    // Written as a negated test so that a NaN fails it too.
    if (!(rate > 1 / absurdRate && rate < absurdRate))
        return std::nullopt;
    return ExchangeRates::Rate{rate, answer["date"].toString("today").left(longestDate), now};
}

} // namespace

ExchangeRates::ExchangeRates(Clock& clock, HttpClient& http, QString address)
    : m_clock(clock), m_http(http), m_address(std::move(address)) {}

std::optional<ExchangeRates::Rate> ExchangeRates::cached(const QString& from, const QString& to) const {
    const auto rate = m_rateCache.find(from + to);
    // A rate exactly six hours old is already stale.
    if (rate == m_rateCache.end() || rate->fetched.msecsTo(m_clock.now()) >= freshSpan.count())
        return std::nullopt;
    return *rate;
}

QCoro::Task<> ExchangeRates::request(QString from, QString to) {
    const QString key = from + to;
    if (m_outstanding.contains(key))
        co_return;
    // Marked before the wait, so a second call for the pair in the meantime returns at once.
    m_outstanding << key;

    // The object may be destroyed during the wait, so no member is touched afterwards until this
    // has been checked.
    const QPointer self(this);
    const QUrl url(m_address + "/latest?from=" + from + "&to=" + to);
    const std::optional<QByteArray> body = co_await m_http.get(url);
    if (!self)
        co_return;
    m_outstanding.remove(key);
    const auto rate = readRate(body.value_or(QByteArray()), to, m_clock.now());
    // A failed answer leaves an older entry for the pair as it was.
    if (rate)
        m_rateCache[key] = *rate;
    emit answered(from, to, rate);
}
