/*
 * Reads and switches the desktop's colour scheme through GSettings, using the functions that Gio
 * looks up at run time. Both paths go through settings(), which creates the settings object on
 * first success and keeps it until destruction.
 */
#include "linux/ColorSchemeSetting.h"

#include "linux/Gio.h"

namespace {

constexpr auto key = "color-scheme";
constexpr auto dark = "prefer-dark";

} // namespace

ColorSchemeSetting::~ColorSchemeSetting() {
    if (m_settings)
        Gio::library()->objectUnref(m_settings);
}

bool ColorSchemeSetting::isDark() {
    g_autofree char* scheme = settings() ? Gio::library()->settingString(settings(), key) : nullptr;
    // A null scheme compares as different, so a desktop without the setting counts as light.
    return qstrcmp(scheme, dark) == 0;
}

QCoro::Task<std::optional<QString>> ColorSchemeSetting::answer(Script script) {
    if (script.request == toggleRequest && settings())
        Gio::library()->setSettingString(settings(), key, isDark() ? "default" : dark);
    co_return std::nullopt;
}

// GSettings ends the process when it is asked for a schema or a key that is not installed.
_GSettings* ColorSchemeSetting::settings() {
    // Once m_settings exists the look-up is skipped; after a failure the next call tries again.
    const Gio* gio = m_settings ? nullptr : Gio::library();
    if (GSettingsSchemaSource* source = gio ? gio->defaultSchemas() : nullptr) {
        if (GSettingsSchema* schema = gio->lookUpSchema(source, "org.gnome.desktop.interface", true)) {
            if (gio->schemaHasKey(schema, key))
                m_settings = gio->newSettings(schema, nullptr, nullptr);
            gio->schemaUnref(schema);
        }
    }
    return m_settings;
}
