/*
 * Keeps the weather state up to date: settings and the city come from the preferences, forecasts
 * and search results from HTTP requests that run as coroutines. Both kinds of request follow one
 * pattern: take a number, wait, then drop the answer if the tool is gone or a later number has
 * been given out. Choosing a city clears what belonged to the previous one and starts a new
 * forecast.
 */
#include "tools/weather/WeatherTool.h"

#include "core/Assign.h"
#include "core/Persist.h"
#include "core/Text.h"
#include "platform/HttpClient.h"
#include "tools/weather/SkyKind.h"

#include <QPointer>

namespace {

// Saved values are found by these keys, so renaming one makes its setting read as unset.
constexpr auto cityKey = "tavrin.weather.city";
constexpr auto fahrenheitKey = "tavrin.weather.f";
constexpr auto onNotchKey = "tavrin.weather.onNotch";

constexpr auto refreshInterval = 30min;
// Shorter than refreshInterval, so refreshIfStale can fetch before the timer's next turn.
constexpr double staleSeconds = 20 * 60;

// Starts with "&" because it is appended straight after the coordinates.
constexpr auto forecastFields =
    "&current=temperature_2m,apparent_temperature,relative_humidity_2m,wind_speed_10m,wind_direction_10m,"
    "weather_code,is_day"
    "&hourly=temperature_2m,precipitation_probability,weather_code"
    "&daily=weather_code,temperature_2m_max,temperature_2m_min,sunrise,sunset,precipitation_probability_max,"
    "precipitation_sum"
    "&timezone=auto&forecast_days=8";

} // namespace

WeatherTool::WeatherTool(Clock& clock, Preferences& preferences, HttpClient& http, WeatherAddresses addresses)
    : IslandTool("weather", "Weather", "cloud.sun", "Weather"),
      m_clock(clock),
      m_preferences(preferences),
      m_http(http),
      m_addresses(std::move(addresses)),
      m_city(Persist::load<City>(preferences, cityKey)),
      m_fahrenheit(preferences.boolean(fahrenheitKey).value_or(false)),
      m_onNotch(preferences.boolean(onNotchKey).value_or(false)),
      m_timer(clock.repeat(refreshInterval, [this] { refresh(); })) {
    refresh();
}

std::optional<View> WeatherTool::compactView() const {
    // Being switched on is not enough: there is no compact view until a forecast has been read.
    if (!m_onNotch || !m_forecast)
        return std::nullopt;
    const QString temperature = temp(m_forecast->temperature);
    const QString help = QString("%1: %2, %3")
                             .arg(m_city ? m_city->name : name(),
                                  describe(m_forecast->code, m_forecast->isDay).text, temperature);
    return View{"Weather/WeatherCompactView",
                {{"kind", int(skyKind(m_forecast->code, m_forecast->isDay))},
                 {"temperature", temperature},
                 {"help", help}}};
}

// Saves and emits even when the value is the same, unlike the setters that go through assign.
void WeatherTool::setFahrenheit(bool fahrenheit) {
    m_fahrenheit = fahrenheit;
    m_preferences.setBoolean(fahrenheitKey, fahrenheit);
    emit changed();
}

void WeatherTool::setOnNotch(bool onNotch) {
    m_onNotch = onNotch;
    m_preferences.setBoolean(onNotchKey, onNotch);
    emit changed();
}

void WeatherTool::setSearching(bool searching) {
    if (assign(m_isSearching, searching))
        emit changed();
}

// Only stores the text; a request starts when search is called.
void WeatherTool::setSearchText(const QString& text) {
    if (assign(m_searchText, text))
        emit changed();
}

void WeatherTool::setSelectedDay(int day) {
    if (assign(m_selectedDay, day))
        emit changed();
}

void WeatherTool::refresh() {
    if (!m_city || m_isLoading)
        return;
    // Set before the call, because the coroutine starts running at once and clears the flag itself
    // when it finishes.
    m_isLoading = true;
    emit changed();
    fetchForecast(m_addresses.forecast + "/v1/forecast?latitude=" + City::degreesText(m_city->latitude) +
                  "&longitude=" + City::degreesText(m_city->longitude) + forecastFields);
}

void WeatherTool::refreshIfStale() {
    // No forecast at all counts as stale, and so does one exactly 20 minutes old.
    if (!m_forecast || Dates::secondsBetween(m_forecast->fetched, m_clock.now()) >= staleSeconds)
        refresh();
}

// The address is taken by value, as a reference to the caller's temporary would dangle after the
// wait.
QCoro::Task<> WeatherTool::fetchForecast(QUrl url) {
    const QPointer alive(this);
    const int request = ++m_latestForecast;
    const auto answer = co_await m_http.get(url);
    // The pointer is tested first, since no member may be read once the tool is destroyed. An
    // outdated answer leaves m_isLoading alone, because the flag now belongs to the newer request.
    if (!alive || request != m_latestForecast)
        co_return;

    if (!answer) {
        m_problem = "Couldn't reach the weather service. Check your internet.";
    } else if (auto forecast = Forecast::parse(*answer, m_clock.now())) {
        m_forecast = std::move(forecast);
        m_problem.reset();
    } else {
        m_problem = "Couldn't read the forecast.";
    }
    m_isLoading = false;
    emit changed();
}

void WeatherTool::search() {
    // Counted even when the text is too short to send, or a late answer would refill the list that
    // was just cleared.
    ++m_latestSearch;
    const QString query = Text::trimSpaces(m_searchText);
    if (Text::characterCount(query) < 2) {
        m_results.clear();
        emit changed();
        return;
    }
    // Encoded so that a space or "&" in the name cannot break up the query.
    fetchResults(m_addresses.geocoding + "/v1/search?name=" + QUrl::toPercentEncoding(query) +
                 "&count=" + QString::number(City::mostResults) + "&language=en&format=json");
}

QCoro::Task<> WeatherTool::fetchResults(QUrl url) {
    const QPointer alive(this);
    // Reads the number that search has just raised instead of raising it again.
    const int request = m_latestSearch;
    const auto answer = co_await m_http.get(url);
    if (!alive || request != m_latestSearch)
        co_return;
    // A failed request is parsed as an empty answer and sets no problem text.
    m_results = City::parseResults(answer.value_or(QByteArray()));
    emit changed();
}

void WeatherTool::choose(const City& city) {
    // Copied first, since city may refer to an element of m_results, which is cleared below.
    m_city = city;
    Persist::save(m_preferences, *m_city, cityKey);
    m_forecast.reset();
    m_isSearching = false;
    m_searchText.clear();
    m_results.clear();
    m_selectedDay = 0;
    // Whatever is still under way was asked for another city, or for a search that is over.
    ++m_latestSearch;
    // refresh would return early if this were still set. Its new request then raises
    // m_latestForecast, which outdates the old city's answer.
    m_isLoading = false;
    refresh();
}
