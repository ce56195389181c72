#pragma once

#include "core/Clock.h"
#include "framework/IslandTool.h"
#include "tools/weather/WeatherCity.h"
#include "tools/weather/WeatherForecast.h"

class HttpClient;
class Preferences;

struct WeatherAddresses {
    QString forecast = "https://api.open-meteo.com";
    QString geocoding = "https://geocoding-api.open-meteo.com";
};

/// Keeps one chosen city and its forecast, and finds cities by name.
class WeatherTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(bool fahrenheit READ fahrenheit WRITE setFahrenheit NOTIFY changed)
    Q_PROPERTY(bool onNotch READ onNotch WRITE setOnNotch NOTIFY changed)
    Q_PROPERTY(bool isSearching READ isSearching WRITE setSearching NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
    Q_PROPERTY(int selectedDay READ selectedDay WRITE setSelectedDay NOTIFY changed)

public:
    using City = WeatherCity;
    using Forecast = WeatherForecast;
    using Hour = Forecast::Hour;
    using Day = Forecast::Day;

    struct Description {
        QString text;
        QString symbol;
    };

    WeatherTool(Clock& clock, Preferences& preferences, HttpClient& http, WeatherAddresses addresses = {});

    std::optional<View> compactView() const override;
    int compactPriority() const override { return 6; }
    bool isAmbient() const override { return true; }
    double islandHeight() const override { return 350; }
    View expandedView() const override { return View::of("Weather/WeatherView", this); }

    const std::optional<City>& city() const { return m_city; }
    /// The last one that could be read; a failure keeps it.
    const std::optional<Forecast>& forecast() const { return m_forecast; }
    bool isLoading() const { return m_isLoading; }
    /// Why the last request gave no forecast.
    const std::optional<QString>& problem() const { return m_problem; }
    const QList<City>& results() const { return m_results; }

    /// Switches the wind to miles per hour as well.
    bool fahrenheit() const { return m_fahrenheit; }
    void setFahrenheit(bool fahrenheit);
    bool onNotch() const { return m_onNotch; }
    void setOnNotch(bool onNotch);
    /// Whether the page shows the search although there is a city.
    bool isSearching() const { return m_isSearching; }
    void setSearching(bool searching);
    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    int selectedDay() const { return m_selectedDay; }
    void setSelectedDay(int day);

    /// Does nothing without a city or while a request is under way.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void refreshIfStale();
    Q_INVOKABLE void search();
    void choose(const City& city);

    QString temp(double celsius) const;
    QString windText(double kilometresPerHour) const;
    /// The outlook in one line: where the temperature is going, then when rain may come.
    QString summary(const Forecast& forecast) const;
    static QString compass(double degrees);
    static Description describe(int code, bool isDay);

private:
    QCoro::Task<> fetchForecast(QUrl url);
    QCoro::Task<> fetchResults(QUrl url);

    Clock& m_clock;
    Preferences& m_preferences;
    HttpClient& m_http;
    const WeatherAddresses m_addresses;

    std::optional<City> m_city;
    std::optional<Forecast> m_forecast;
    bool m_isLoading = false;
    std::optional<QString> m_problem;
    bool m_fahrenheit;
    bool m_onNotch;
    QString m_searchText;
    QList<City> m_results;
    bool m_isSearching = false;
    int m_selectedDay = 0;
    Clock::Timer m_timer;
    /// Only the answer to the latest request of each kind counts.
    int m_latestForecast = 0;
    int m_latestSearch = 0;
};
