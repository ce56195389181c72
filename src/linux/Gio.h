#pragma once

// GIO has a member with the name of one of Qt's keywords.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

/// The few functions of GIO and GObject that we call, looked up when one is first needed. Linked, the two and
/// the libraries that they load (mount tables, SELinux) would cost the resting island about a megabyte,
/// though only the dark-mode setting uses them, while the system page shows.
struct Gio {
    /// Null where the library cannot be loaded; then there is no setting.
    static const Gio* library();

    decltype(&g_object_unref) objectUnref;
    decltype(&g_settings_schema_source_get_default) defaultSchemas;
    decltype(&g_settings_schema_source_lookup) lookUpSchema;
    decltype(&g_settings_schema_has_key) schemaHasKey;
    decltype(&g_settings_schema_unref) schemaUnref;
    decltype(&g_settings_new_full) newSettings;
    decltype(&g_settings_get_string) settingString;
    decltype(&g_settings_set_string) setSettingString;
};
