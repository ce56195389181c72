// The real program asks only the real weather service, so here the island is put together around a fake one.

#include "Report.h"
#include "app/ToolCatalog.h"
#include "island/IslandController.h"
#include "kit/KitEngine.h"
#include "linux/X11Panel.h"
#include "linux/X11PointerMoves.h"
#include "support/FakeServices.h"
#include "tools/weather/ForecastAnswer.h"
#include "tools/weather/WeatherTool.h"

#include <QEventLoop>

#include <ctime>

namespace {

struct OnTheDesktop : FakeServices {
    SystemClock clock;
    X11PanelMaker panels;
    X11PointerMoves pointerMoves;
    const Services services = Services::of(*this);
};

void runFor(std::chrono::seconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TEST(Sky, ClosedIsland) {
    OnTheDesktop desktop;
    const ToolCatalog catalog(desktop.services);
    KitEngine engine(desktop.clock, desktop.workspace, desktop.pasteReader, desktop.selectionReader);
    engine.setPointerMoves(&desktop.pointerMoves);
    const IslandController island({.frame = {0, 0, 1280, 800}}, catalog.registry(), desktop.services, {},
                                  engine);

    auto* weather = catalog.registry().toolOf<WeatherTool>();
    ForecastAnswer thunderstorm;
    thunderstorm.current["weather_code"] = 95;
    weather->choose({"Pune", "India", 18.5, 73.9});
    desktop.http.answerLast(thunderstorm.bytes());
    weather->setOnNotch(true);
    ASSERT_EQ(catalog.registry().compactTool(), weather);

    runFor(2s);
    const std::clock_t before = std::clock();
    runFor(10s);
    // The desktop's scale, as scripts/desktop sets it: a HiDPI screen has four times the pixels to draw.
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    const QByteArray what = "Processor, closed with the sky" +
                            (scale.isEmpty() || scale == "1" ? QByteArray() : ", at scale " + scale);
    Report::atMost(what.constData(), double(std::clock() - before) / CLOCKS_PER_SEC * 10, 1, "%");
}
