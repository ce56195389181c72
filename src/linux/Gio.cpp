/*
 * Fills a table of function pointers from the GIO library at run time, and hands it out as one
 * shared object. The table is complete or absent, so callers check library() for null but needn't
 * check its pointers.
 */
#include "linux/Gio.h"

#include <optional>

#include <dlfcn.h>

namespace {

// The pointer type is deduced from the member, which takes it from GIO's own header.
template <typename Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<Gio> load() {
    // GObject comes with GIO, which needs it.
    void* const library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    Gio gio{};
    const bool found = find(library, "g_object_unref", gio.objectUnref) &&
                       find(library, "g_settings_schema_source_get_default", gio.defaultSchemas) &&
                       find(library, "g_settings_schema_source_lookup", gio.lookUpSchema) &&
                       find(library, "g_settings_schema_has_key", gio.schemaHasKey) &&
                       find(library, "g_settings_schema_unref", gio.schemaUnref) &&
                       find(library, "g_settings_new_full", gio.newSettings) &&
                       find(library, "g_settings_get_string", gio.settingString) &&
                       find(library, "g_settings_set_string", gio.setSettingString);
    if (!found)
        return std::nullopt;
    return gio;
}

} // namespace

const Gio* Gio::library() {
    // Loading runs once, even with several threads calling, and a failure is remembered too.
    static const std::optional<Gio> gio = load();
    return gio ? &*gio : nullptr;
}
