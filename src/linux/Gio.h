#pragma once

// GIO has a member with the name of one of Qt's keywords.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

/// The few functions of GIO and GObject that we call, looked up when one is first needed. Linked, the two and
/// the libraries that they load (file systems, SELinux) would cost a resting island about a megabyte, though
/// only the list of installed applications and the dark-mode setting use them.
struct Gio {
    /// Null where the library cannot be loaded; then there are no entries and no setting.
    static const Gio* library();

    decltype(&g_object_unref) objectUnref;
    decltype(&g_type_check_instance_is_a) isA;
    decltype(&g_app_info_get_all) allApplications;
    decltype(&g_app_info_get_id) applicationID;
    decltype(&g_app_info_get_name) applicationName;
    decltype(&g_app_info_get_executable) applicationProgram;
    decltype(&g_desktop_app_info_get_type) desktopEntryType;
    decltype(&g_desktop_app_info_get_string) entryString;
    decltype(&g_desktop_app_info_get_startup_wm_class) entryWindowClass;
    decltype(&g_desktop_app_info_get_categories) entryCategories;
    decltype(&g_desktop_app_info_get_nodisplay) entryIsHidden;
    decltype(&g_settings_schema_source_get_default) defaultSchemas;
    decltype(&g_settings_schema_source_lookup) lookUpSchema;
    decltype(&g_settings_schema_has_key) schemaHasKey;
    decltype(&g_settings_schema_unref) schemaUnref;
    decltype(&g_settings_new_full) newSettings;
    decltype(&g_settings_get_string) settingString;
    decltype(&g_settings_set_string) setSettingString;
};
