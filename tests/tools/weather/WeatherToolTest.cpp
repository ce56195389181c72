/*
 * Drives the weather tool with a fake clock and a fake HTTP service, where the test decides when a
 * request is answered, and in which order. Some tests follow the requests, late answers and
 * failures through the tool alone; others go through its page and its compact view on a stage.
 * Requests are counted from the start of each test, so an added call shifts the numbers that
 * http.answer() takes.
 */
#include "tools/weather/WeatherTool.h"

#include "ForecastAnswer.h"
#include "support/FakeServices.h"
#include "support/Stage.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

const WeatherCity kota{"Kota", "Rajasthan, India", 25.18254, 76}, york{"York", "", 53.9, -1.08};
// York must be read although its latitude is a string and its region null, which becomes empty.
// Nowhere has no latitude and must be dropped.
const QByteArray places = R"({"results": [
    {"name": "Kota", "admin1": "Rajasthan", "country": "India", "latitude": 25.18254, "longitude": 76},
    {"name": "Nowhere", "longitude": 1},
    {"name": "York", "admin1": null, "latitude": "53.9", "longitude": -1.08}]})";

} // namespace

struct Weather : testing::Test, FakeServices {
    // choose() sends the request that is answered here, so the answer must be spoilt before this
    // call.
    void showKota() {
        weather.choose(kota);
        http.answerLast(answer.bytes());
    }
    void search(const QString& text) {
        weather.setSearchText(text);
        weather.search();
    }

    ForecastAnswer answer;
    WeatherTool weather{clock, preferences, http};
};

TEST_F(Weather, AsksOnlyWithACityOneRequestAtATimeAndWhenTheForecastIsOld) {
    clock.advance(30min);
    weather.refreshIfStale();
    EXPECT_EQ(http.requests.size(), 0);

    showKota();
    // 1199 s is one second short of the 20 minutes after which a forecast is old. At 1200 s a
    // request goes out, and refresh() adds none while that one is open, so the count stays at 2.
    clock.advance(1199s);
    weather.refreshIfStale();
    EXPECT_EQ(http.requests.size(), 1);
    clock.advance(1s);
    weather.refreshIfStale();
    weather.refresh();
    EXPECT_EQ(http.requests.size(), 2);

    http.answerLast(answer.bytes());
    // The clock is now 30 + 20 + 10 minutes past the start, and the tool asks by itself, with no
    // call from the test.
    clock.advance(10min);
    EXPECT_EQ(http.requests.size(), 3);
}

TEST_F(Weather, AFailureKeepsTheForecastUntilAGoodAnswerClearsTheProblem) {
    showKota();
    // In turn: no answer, JSON without a forecast, JSON cut short, and a good answer. The good one
    // must come last, as only after a failure can it be seen to clear the problem.
    const std::pair<std::optional<QByteArray>, std::optional<QString>> answers[] = {
        {std::nullopt, "Couldn't reach the weather service. Check your internet."},
        {R"({"error": true})", "Couldn't read the forecast."},
        {answer.bytes().chopped(1), "Couldn't read the forecast."},
        {answer.bytes(), std::nullopt}};
    for (const auto& [body, problem] : answers) {
        weather.refresh();
        http.answerLast(body);
        EXPECT_EQ(weather.problem(), problem);
        EXPECT_EQ(weather.forecast().value().temperature, 12.4);
        EXPECT_FALSE(weather.isLoading());
    }
}

TEST_F(Weather, TheLatestCityAndTheLatestSearchWin) {
    weather.choose(york);
    showKota();
    // Request 0 is York's, still open when Kota was chosen. The -5 marks its late answer, which
    // must not replace Kota's 12.4.
    answer.current["temperature_2m"] = -5;
    http.answer(0, answer.bytes());
    EXPECT_EQ(weather.forecast().value().temperature, 12.4);

    search("old");
    search("new");
    http.answer(3, places);
    // Requests 2 and 3 are "old" and "new". The older is answered last, and would empty the
    // results if it counted.
    http.answer(2, "{}");
    EXPECT_THAT(weather.results(), ElementsAre(kota, york));

    search("slow");
    // This is one letter once trimmed, though two bytes in UTF-8. It sends no request, so the
    // count stays at 5, yet it makes the answer to "slow" out of date.
    search(" é ");
    http.answer(4, places);
    EXPECT_EQ(http.requests.size(), 5);
    EXPECT_THAT(weather.results(), ElementsAre());
}

TEST_F(Weather, ASearchKeepsTheFirstSixPlacesWhateverTheServiceSends) {
    QJsonArray many;
    for (int place = 1; place <= 8; ++place)
        many << QJsonObject{{"name", QString("Place %1").arg(place)}, {"latitude", place}, {"longitude", 0}};
    Stage stage(clock, workspace);
    stage.showPage(weather);
    stage.click("Type a city, e.g. Kota");
    stage.type("Pl\n");
    // Eight places arrive although the request asks for six, so the tool has to cut the list
    // itself.
    http.answerLast(QJsonDocument(QJsonObject{{"results", many}}).toJson());
    stage.picture("weather-many-places");
    ASSERT_EQ(weather.results().size(), 6);
    EXPECT_EQ(weather.results().last().name, "Place 6");
    EXPECT_TRUE(stage.shows("Place 6"));
    EXPECT_FALSE(stage.shows("Place 7"));
    EXPECT_THAT(http.requests.last().toStdString(), testing::EndsWith("&count=6&language=en&format=json"));
}

TEST_F(Weather, PageLeadsFromTheSearchToTheForecastAndItsChoicesOutlastARestart) {
    Stage stage(clock, workspace);
    stage.showPage(weather);
    EXPECT_TRUE(stage.shows("WHERE ARE YOU?"));
    EXPECT_FALSE(stage.shows("Cancel"));
    stage.click("Type a city, e.g. Kota");
    stage.type("Ko\n");
    http.answerLast(places);
    stage.picture("weather-search");
    stage.click("Kota, Rajasthan, India");
    EXPECT_THAT(stage.names(), ElementsAre("Getting the forecast…"));
    http.answerLast(std::nullopt);
    stage.picture("weather-problem");
    stage.click("Try again");
    http.answerLast(answer.bytes());

    stage.picture("weather-forecast");
    // 12.4, 12.5 and 1.26 are shown rounded. The chance of rain is that of 18:00, 40 %, not the 39
    // % an hour earlier. Wednesday's 19 % is not named, while Thursday's 60 % is, below.
    EXPECT_THAT(stage.names(),
                IsSupersetOf({"Kota", "12°", "Partly cloudy", "Sunrise 6:12 AM, sunset 6:30 PM", "65%",
                              "13 km/h NW", "1.3 mm", "40% chance of rain at 6 PM", "Now", "12 AM",
                              "Wednesday: Partly cloudy", "Tmrw, 15°, 7°"}));
    stage.click("Thu, 17°, 9°");
    stage.click("°C");
    stage.click("Show on the closed notch");
    stage.click("Change city");
    stage.click("Cancel");
    EXPECT_THAT(stage.names(), IsSupersetOf({"Thursday: Showers, 60% rain", "°F", "54°", "8 mph NW"}));

    // A second tool on the same preferences stands for the restart. It asks for the forecast by
    // itself, and has no compact view until the answer is in.
    const WeatherTool restarted(clock, preferences, http);
    EXPECT_EQ(restarted.city(), kota);
    EXPECT_FALSE(restarted.compactView());
    http.answerLast(answer.bytes());
    stage.showCompact(restarted);
    EXPECT_TRUE(stage.shows("Kota: Partly cloudy, 54°"));
    // restarted is destroyed before stage, which was declared earlier, so the view of it has to go
    // first.
    stage.clear();
}

TEST_F(Weather, PageDrawsEmptyAndAbsurdForecasts) {
    Stage stage(clock, workspace);
    stage.showPage(weather);
    weather.choose({QString(200, 'W')});
    http.answerLast(R"({"current": {}, "hourly": {}, "daily": {}})");
    stage.picture("weather-empty");
    EXPECT_THAT(stage.names(), IsSupersetOf({"No rain expected", "0.0 mm", "Change city"}));

    // 1e308 and -1e308 are both finite, but the difference between them, 2e308, is more than a
    // double can hold.
    answer.hourly["temperature_2m"] = answer.daily["temperature_2m_max"] =
        answer.daily["temperature_2m_min"] = answer.hourly["precipitation_probability"] =
            QJsonArray{0, 1e308, -1e308, "inf", "nan"};
    weather.refresh();
    http.answerLast(answer.bytes());
    EXPECT_TRUE(stage.shows("Now"));
}

TEST_F(Weather, EachSkyIsItsOwnPictureAndMovesOnlyWhileShown) {
    Stage stage(clock, workspace);
    // Counted before a sky is shown, so that the same count at the end proves that no timer of a
    // moving sky is left.
    const qsizetype timers = clock.pendingCount();
    weather.setOnNotch(true);
    QList<QImage> seen;
    const std::pair<int, int> skies[] = {{0, 1},  {0, 0},  {2, 1},  {2, 0},  {3, 1},  {45, 1},
                                         {51, 1}, {61, 1}, {65, 1}, {56, 1}, {71, 1}, {95, 1}};
    for (const auto& [code, isDay] : skies) {
        answer.current["weather_code"] = code;
        answer.current["is_day"] = isDay;
        showKota();
        stage.showCompact(weather);
        for (int frame = 0; frame < 2; ++frame) {
            const QImage picture = stage.picture(QString("sky-%1-%2").arg(code).arg(isDay));
            // Twelve skies with two pictures each, 700 ms apart, must give 24 different ones: each
            // sky moves, and no two look alike.
            EXPECT_FALSE(seen.contains(picture)) << code;
            seen << picture;
            clock.advance(700ms);
        }
    }
    stage.clear();
    EXPECT_EQ(clock.pendingCount(), timers);
}
