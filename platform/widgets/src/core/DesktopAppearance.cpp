/*
 * Finds out whether the desktop prefers dark or light. It first asks the settings portal over the
 * session bus, blocking the caller for a short time at most for the reply; only when that gives no
 * number does it look at the GTK_THEME environment variable.
 */
#include "widgets/DesktopAppearance.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "DesktopAppearancePortal.hpp"
#include "sessionbus/SessionBus.hpp"

namespace widgets {
namespace {

// The portal answers at once when it runs; a desktop without one must not hold up the start.
constexpr int kPortalTimeoutMilliseconds = 100;
// The portal's values of "color-scheme": 0 no preference, 1 prefer dark, 2 prefer light.
constexpr std::uint32_t kPrefersDark = 1;

}  // namespace

// Steps into variants until a plain value is reached (the portal wraps the value twice).
std::optional<std::uint32_t> unwrapNumber(DBusMessageIter* iterator) {
    // A doubly wrapped 1 takes two turns to reach. The caller's iterator is moved along, and a
    // final value of another type gives nothing.
    while (dbus_message_iter_get_arg_type(iterator) == DBUS_TYPE_VARIANT) {
        DBusMessageIter inner;
        dbus_message_iter_recurse(iterator, &inner);
        *iterator = inner;
    }
    if (dbus_message_iter_get_arg_type(iterator) != DBUS_TYPE_UINT32) return std::nullopt;
    std::uint32_t value = 0;
    dbus_message_iter_get_basic(iterator, &value);
    return value;
}

DesktopAppearance appearanceForScheme(std::uint32_t scheme) {
    // Both "no preference" and unknown values count as light.
    return scheme == kPrefersDark ? DesktopAppearance::dark : DesktopAppearance::light;
}

namespace {

std::optional<std::uint32_t> portalColorScheme() {
    DBusConnection* connection = sessionbus::openSessionConnection();
    if (connection == nullptr) return std::nullopt;
    std::optional<std::uint32_t> scheme;
    DBusMessage* call =
        dbus_message_new_method_call("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                     "org.freedesktop.portal.Settings", "Read");
    if (call != nullptr) {
        const char* space = "org.freedesktop.appearance";
        const char* key = "color-scheme";
        // libdbus wants the address of each string pointer, and the list must end with
        // DBUS_TYPE_INVALID.
        dbus_message_append_args(call, DBUS_TYPE_STRING, &space, DBUS_TYPE_STRING, &key, DBUS_TYPE_INVALID);
        DBusError error;
        dbus_error_init(&error);
        DBusMessage* reply =
            dbus_connection_send_with_reply_and_block(connection, call, kPortalTimeoutMilliseconds, &error);
        // No reply means a timeout or an error; the scheme then stays empty. The error, call and
        // connection are released on either path.
        if (reply != nullptr) {
            DBusMessageIter iterator;
            if (dbus_message_iter_init(reply, &iterator)) scheme = unwrapNumber(&iterator);
            dbus_message_unref(reply);
        }
        dbus_error_free(&error);
        dbus_message_unref(call);
    }
    sessionbus::closeConnection(connection);
    return scheme;
}

bool gtkThemeIsDark() {
    const char* theme = std::getenv("GTK_THEME");
    if (theme == nullptr) return false;
    const std::string text(theme);
    // Only the variant suffix counts: "Adwaita:dark" is dark, "Adwaita-dark" is not.
    return text.ends_with(":dark");
}

}  // namespace

DesktopAppearance desktopAppearance() {
    // Any number from the portal is final, so a reply of 0 gives light even if GTK_THEME ends in
    // ":dark".
    if (const auto scheme = portalColorScheme()) return appearanceForScheme(*scheme);
    return gtkThemeIsDark() ? DesktopAppearance::dark : DesktopAppearance::light;
}

std::optional<DesktopAppearance> desktopAppearanceNamed(std::string_view text) {
    // The match is exact, so "Dark" gives nothing.
    if (text == "light") return DesktopAppearance::light;
    if (text == "dark") return DesktopAppearance::dark;
    return std::nullopt;
}

}  // namespace widgets
