#include "linux/ColorSchemeSetting.h"

#include "linux/Gio.h"

namespace {

constexpr auto key = "color-scheme";
constexpr auto dark = "prefer-dark";

} // namespace

ColorSchemeSetting::~ColorSchemeSetting() {
    g_clear_object(&m_settings);
}

bool ColorSchemeSetting::isDark() {
    g_autofree char* scheme = settings() ? g_settings_get_string(settings(), key) : nullptr;
    return qstrcmp(scheme, dark) == 0;
}

QCoro::Task<std::optional<QString>> ColorSchemeSetting::answer(Script script) {
    if (script.request == toggleRequest && settings())
        g_settings_set_string(settings(), key, isDark() ? "default" : dark);
    co_return std::nullopt;
}

// GSettings ends the process when it is asked for a schema or a key that is not installed.
_GSettings* ColorSchemeSetting::settings() {
    if (GSettingsSchemaSource* source = m_settings ? nullptr : g_settings_schema_source_get_default()) {
        g_autoptr(GSettingsSchema) schema =
            g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", true);
        if (schema && g_settings_schema_has_key(schema, key))
            m_settings = g_settings_new_full(schema, nullptr, nullptr);
    }
    return m_settings;
}
