/*
 * Checks how an answer of the service is read into a forecast, and how a forecast is put into
 * words. The reading tests spoil the fixture's answer first and then call parsed(), which reads it
 * as it stands. The wording tests give the tool a forecast or bare figures directly.
 */
#include "tools/weather/WeatherForecast.h"

#include "ForecastAnswer.h"
#include "support/FakeServices.h"
#include "tools/weather/SkyKind.h"
#include "tools/weather/WeatherTool.h"

struct Forecasts : testing::Test, FakeServices {
    WeatherForecast parsed() const { return WeatherForecast::parse(answer.bytes(), clock.now()).value(); }

    ForecastAnswer answer;
    WeatherTool weather{clock, preferences, http};
};

TEST_F(Forecasts, RunFromThisHourAndFromTomorrowByThePlacesClock) {
    const WeatherForecast forecast = parsed();
    // From 14:00, the hour that is running, the answer has 13 hours left, of which 12 are kept.
    ASSERT_EQ(forecast.hours.size(), 12);
    EXPECT_EQ(forecast.hours[0].time, at("2026-03-10 08:30"));
    EXPECT_EQ(forecast.hours[0].temperature, 12.4);
    EXPECT_EQ(forecast.hours[1].code, 3);
    EXPECT_EQ(forecast.hours[2].code, 0);
    ASSERT_EQ(forecast.days.size(), 7);
    // The midnight that begins Wednesday at the place is still Tuesday in UTC.
    EXPECT_EQ(forecast.days[0].date, at("2026-03-10 18:30"));
    EXPECT_EQ(forecast.sunrise, at("2026-03-10 00:42"));
    EXPECT_EQ(forecast.feelsLike, 9.5);
}

TEST_F(Forecasts, AnUnreadableTimeLeavesTheOthersWithTheirOwnFigures) {
    answer.hourly["time"] = QJsonArray{"soon", "2026-03-10T14:00", "2026-03-10T25:00", "2026-03-10T16:00"};
    answer.daily["time"] = QJsonArray{"", "2026-03-11", "2026-02-30", "2026-03-13"};
    const WeatherForecast forecast = parsed();
    ASSERT_EQ(forecast.hours.size(), 2);
    // Each time keeps its position in the other series: 14:00 is second and takes the second
    // figure, 12.4, not the 11 it would get if the unreadable time before it were just dropped.
    EXPECT_EQ(forecast.hours[0].temperature, 12.4);
    EXPECT_EQ(forecast.hours[1].temperature, 14);
    ASSERT_EQ(forecast.days.size(), 2);
    EXPECT_EQ(forecast.days[0].high, 15);
    EXPECT_EQ(forecast.days[1].high, 21);
}

TEST_F(Forecasts, GapsCountAsZeroAndShortSeriesEndEarly) {
    answer.current = {
        {"temperature_2m", QJsonValue::Null}, {"weather_code", 1e300}, {"wind_speed_10m", "nan"}};
    answer.hourly["temperature_2m"] = QJsonArray{1, QJsonValue::Null, "3"};
    answer.daily["temperature_2m_min"] = QJsonArray{1, 2};
    answer.daily.remove("sunset");
    const WeatherForecast forecast = parsed();
    EXPECT_EQ(forecast.temperature, 0);
    EXPECT_EQ(forecast.wind, 0);
    EXPECT_TRUE(forecast.isDay);
    // Of three temperatures the first belongs to the past hour, which leaves the null at 14:00 and
    // the "3" at 15:00.
    ASSERT_EQ(forecast.hours.size(), 2);
    EXPECT_EQ(forecast.hours[0].temperature, 0);
    // The lows end with tomorrow's, and today is not among the days, so one day is left.
    EXPECT_EQ(forecast.days.size(), 1);
    EXPECT_EQ(forecast.sunset, std::nullopt);

    answer.offset = 1e30;
    EXPECT_EQ(parsed().timeZone, QTimeZone::systemTimeZone());
}

TEST_F(Forecasts, TheOutlookNamesAFallBeforeARiseAndRainSoonBeforeRainLater) {
    WeatherForecast forecast = parsed();
    // From 12.4 the fall to 8 is named although the 14 at 4 PM comes sooner, and 10 PM is the
    // first of two hours at 8. The 40 % at 6 PM is not yet likely, the 60 % at 7 PM is.
    EXPECT_EQ(weather.summary(forecast), "Down to 8° by 10 PM. Rain likely around 7 PM.");
    forecast.temperature = 9;
    // At 49 % no hour is likely any more, so the days decide: Wednesday's 19 % is passed over for
    // Thursday's 60 %.
    forecast.hours[5].rainChance = forecast.hours[6].rainChance = 49;
    EXPECT_EQ(weather.summary(forecast), "Up to 14° by 4 PM. Rain possible Thursday.");
    forecast.temperature = 13;
    // The hours left, 12.4 to 14, stay within one degree of 13.
    forecast.hours.resize(3);
    forecast.days.resize(1);
    EXPECT_EQ(weather.summary(forecast), "Steady for the next few hours. Dry all week.");
    forecast.hours.clear();
    EXPECT_EQ(weather.summary(forecast), "Dry all week.");
}

TEST_F(Forecasts, FiguresRoundAwayFromZeroInTheChosenUnits) {
    EXPECT_EQ(weather.temp(-0.5), "-1°");
    EXPECT_EQ(weather.temp(-0.4), "0°");
    weather.setFahrenheit(true);
    EXPECT_EQ(weather.temp(37.5), "100°");
    EXPECT_EQ(weather.windText(10), "6 mph");

    // Each point spans 45 degrees, so north runs from 337.5 up to, but without, 22.5. A bearing of
    // -90 wraps round to 270.
    const std::pair<double, QString> points[] = {{22.49, "N"}, {22.5, "NE"}, {180, "S"},
                                                 {337.5, "N"}, {360, "N"},   {-90, "W"}};
    for (const auto& [degrees, point] : points)
        EXPECT_EQ(WeatherTool::compass(degrees), point) << degrees;
}

TEST_F(Forecasts, LabelsAndSkiesGroupTheCodesDifferently) {
    // 81 and 82 share a label and a symbol but not a sky. The code -1 stands for none of the known
    // ones and gets a dash and clouds.
    const std::tuple<int, QString, QString, SkyKind> byNight[] = {
        {0, "Clear night", "moon.stars.fill", SkyKind::moon},
        {1, "Mostly clear", "moon.fill", SkyKind::moonCloud},
        {81, "Showers", "cloud.heavyrain.fill", SkyKind::rain},
        {82, "Showers", "cloud.heavyrain.fill", SkyKind::heavyRain},
        {-1, "—", "cloud.fill", SkyKind::clouds}};
    for (const auto& [code, text, symbol, sky] : byNight) {
        EXPECT_EQ(WeatherTool::describe(code, false).text, text);
        EXPECT_EQ(WeatherTool::describe(code, false).symbol, symbol);
        EXPECT_EQ(skyKind(code, false), sky);
    }
}
