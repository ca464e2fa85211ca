/*
 * Opens and closes private session bus connections and builds message arguments in which values
 * are wrapped in variants. The scalar helpers all go through appendVariant, while string arrays
 * need a second nested container and are written out by hand. The iterators belong to the caller,
 * who must keep them open while these functions append.
 */
#include "sessionbus/SessionBus.hpp"

#include <cstdlib>

namespace sessionbus {

DBusConnection* openSessionConnection() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr) return nullptr;
    // Sets up libdbus locking before the connection exists; repeated calls are harmless.
    dbus_threads_init_default();
    DBusError error;
    dbus_error_init(&error);
    // Opened at the address the environment names now: libdbus's own session-bus lookup reads
    // the address once per process and keeps using it after the bus it named has gone.
    DBusConnection* connection = dbus_connection_open_private(address, &error);
    if (connection == nullptr) {
        dbus_error_free(&error);
        return nullptr;
    }
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    // The bus requires this handshake, which assigns the connection its unique name, before it
    // accepts other messages.
    if (!dbus_bus_register(connection, &error)) {
        dbus_error_free(&error);
        closeConnection(connection);
        return nullptr;
    }
    return connection;
}

void closeConnection(DBusConnection* connection) {
    if (connection == nullptr) return;
    // libdbus requires a private connection to be closed before its last reference is dropped;
    // unref alone does not disconnect it.
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}

void appendVariant(DBusMessageIter* into, const char* signature, int type, const void* value) {
    DBusMessageIter variant;
    dbus_message_iter_open_container(into, DBUS_TYPE_VARIANT, signature, &variant);
    dbus_message_iter_append_basic(&variant, type, value);
    dbus_message_iter_close_container(into, &variant);
}

void appendString(DBusMessageIter* into, const std::string& text) {
    // For strings libdbus wants the address of a char pointer, not the pointer itself, and it
    // copies the text.
    const char* value = text.c_str();
    appendVariant(into, "s", DBUS_TYPE_STRING, &value);
}

void appendBool(DBusMessageIter* into, bool flag) {
    // dbus_bool_t is 32 bits wide and libdbus reads that many through the pointer, so the address
    // of a C++ bool will not do.
    dbus_bool_t value = flag ? TRUE : FALSE;
    appendVariant(into, "b", DBUS_TYPE_BOOLEAN, &value);
}

void appendDouble(DBusMessageIter* into, double number) {
    appendVariant(into, "d", DBUS_TYPE_DOUBLE, &number);
}

void appendInt64(DBusMessageIter* into, std::int64_t number) {
    dbus_int64_t value = number;
    appendVariant(into, "x", DBUS_TYPE_INT64, &value);
}

void appendByte(DBusMessageIter* into, std::uint8_t number) {
    unsigned char value = number;
    appendVariant(into, "y", DBUS_TYPE_BYTE, &value);
}

void appendStringArray(DBusMessageIter* into, const std::vector<std::string>& texts) {
    DBusMessageIter variant, array;
    // The variant is declared with the full type "as", the array inside it with its element type
    // "s". Containers close in reverse order of opening, and an empty vector still yields a valid,
    // typed empty array.
    dbus_message_iter_open_container(into, DBUS_TYPE_VARIANT, "as", &variant);
    dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "s", &array);
    for (const auto& text : texts) {
        const char* value = text.c_str();
        dbus_message_iter_append_basic(&array, DBUS_TYPE_STRING, &value);
    }
    dbus_message_iter_close_container(&variant, &array);
    dbus_message_iter_close_container(into, &variant);
}

void openEntry(DBusMessageIter* dictionary, DBusMessageIter* entry, const char* key) {
    // Dictionary entries take no signature of their own, hence the null.
    dbus_message_iter_open_container(dictionary, DBUS_TYPE_DICT_ENTRY, nullptr, entry);
    dbus_message_iter_append_basic(entry, DBUS_TYPE_STRING, &key);
}

}  // namespace sessionbus
