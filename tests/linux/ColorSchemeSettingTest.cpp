#include "linux/ColorSchemeSetting.h"

#include "support/Testing.h"

// The library behind the setting is loaded on its first use, here.
TEST(ColorSchemeSetting, ReadsTheDesktopsSettingAndSwitchesItForTheScript) {
    // Kept in memory, so that the test's desktop keeps its own.
    qputenv("GSETTINGS_BACKEND", "memory");
    ColorSchemeSetting setting;
    EXPECT_FALSE(setting.isDark());
    const Script toggle{.application = Appearance::scriptApplication, .request = Appearance::toggleRequest};
    for (const bool dark : {true, false}) {
        EXPECT_EQ(resultOf(setting.answer(toggle)), std::nullopt);
        EXPECT_EQ(setting.isDark(), dark);
    }
}
