#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>

#include <QCoroTask>

#include <optional>

class Clock;
class HttpClient;

/// The day's reference rates from the Frankfurter service, each kept in memory for six hours.
class ExchangeRates : public QObject {
    Q_OBJECT

public:
    static constexpr auto serviceAddress = "https://api.frankfurter.dev/v1";

    struct Rate {
        double rate = 0;
        /// The day that it holds for, in the service's words.
        QString date;
        QDateTime fetched;
    };

    ExchangeRates(Clock& clock, HttpClient& http, QString address);

    /// None unless it is known and fresh.
    std::optional<Rate> cached(const QString& from, const QString& to) const;
    /// `answered` always follows. A pair that is being asked for is not asked for again.
    QCoro::Task<> request(QString from, QString to);

signals:
    /// Without a rate when the request has failed.
    void answered(const QString& from, const QString& to, const std::optional<ExchangeRates::Rate>& rate);

private:
    Clock& m_clock;
    HttpClient& m_http;
    const QString m_address;
    /// By the two codes together, so each direction has its own.
    QHash<QString, Rate> m_rateCache;
    QSet<QString> m_outstanding;
};
