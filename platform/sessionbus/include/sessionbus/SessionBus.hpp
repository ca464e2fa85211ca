#pragma once

#include <dbus/dbus.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sessionbus {

// A private connection to the session bus named by DBUS_SESSION_BUS_ADDRESS, or null when
// there is none (no variable, or the bus refuses). The connection never ends the process when
// the bus goes away. Close it with `closeConnection`.
DBusConnection* openSessionConnection();
// Closes and releases a connection from `openSessionConnection`; null is ignored.
void closeConnection(DBusConnection* connection);

// Message building: one value wrapped in a variant, and the common value kinds.
void appendVariant(DBusMessageIter* into, const char* signature, int type, const void* value);
void appendString(DBusMessageIter* into, const std::string& text);
void appendBool(DBusMessageIter* into, bool flag);
void appendDouble(DBusMessageIter* into, double number);
void appendInt64(DBusMessageIter* into, std::int64_t number);
void appendByte(DBusMessageIter* into, std::uint8_t number);
void appendStringArray(DBusMessageIter* into, const std::vector<std::string>& texts);
// Opens a dictionary entry whose key is `key`; the caller appends the value and closes it.
void openEntry(DBusMessageIter* dictionary, DBusMessageIter* entry, const char* key);

}  // namespace sessionbus
