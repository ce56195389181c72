/*
 * Takes the weather tool through a search, a choice and a forecast over real HTTP, with a local
 * server in place of both services. The exact requests are compared, and then a failing refresh is
 * tried.
 */
#include "linux/QtHttpClient.h"
#include "support/FakeServices.h"
#include "support/LoopbackServer.h"
#include "tools/weather/ForecastAnswer.h"
#include "tools/weather/WeatherTool.h"

TEST(WeatherService, IsAskedForExactlyWhatTheToolReads) {
    LoopbackServer server;
    server.respond = [](const auto& request) -> LoopbackServer::Response {
        // Both services have the same address here, so the path tells a search from a forecast.
        if (request.target.startsWith("/v1/search"))
            return {R"({"results": [{"name": "São Paulo", "latitude": -23.5475, "longitude": -46}]})"};
        return {ForecastAnswer().bytes()};
    };
    FakeServices fakes;
    QtHttpClient http{{}, TAVRIN_FETCH};
    WeatherTool weather(fakes.clock, fakes.preferences, http, {server.address(), server.address()});

    // The outer spaces are to be trimmed and the rest escaped: left as they are, "+" would read as
    // a space, "&" would start another parameter, "#" would end the query and "%41" would turn
    // into "A".
    weather.setSearchText(" São+P&count=1#%41 ");
    weather.search();
    ASSERT_TRUE(eventually([&] { return !weather.results().isEmpty(); }));
    weather.choose(weather.results().first());
    ASSERT_TRUE(eventually([&] { return weather.forecast().has_value(); }));

    EXPECT_THAT(
        server.targets(),
        testing::ElementsAre(
            "/v1/search?name=S%C3%A3o%2BP%26count%3D1%23%2541&count=6&language=en&format=json",
            "/v1/forecast?latitude=-23.5475&longitude=-46.0&current=temperature_2m,"
            "apparent_temperature,relative_humidity_2m,wind_speed_10m,wind_direction_10m,weather_code,"
            "is_day&hourly=temperature_2m,precipitation_probability,weather_code&daily=weather_code,"
            "temperature_2m_max,temperature_2m_min,sunrise,sunset,precipitation_probability_max,"
            "precipitation_sum&timezone=auto&forecast_days=8"));

    server.respond = [](const auto&) { return LoopbackServer::Response{"<h1>Bad gateway</h1>", 502}; };
    weather.refresh();
    ASSERT_TRUE(eventually([&] { return !weather.isLoading(); }));
    EXPECT_EQ(weather.problem(), "Couldn't read the forecast.");
    // A failed refresh reports its problem but keeps the forecast that was already there.
    EXPECT_TRUE(weather.forecast());
}
