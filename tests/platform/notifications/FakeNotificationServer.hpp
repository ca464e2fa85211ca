/*
 * Gives the D-Bus tests a session bus of their own and a notification service to talk to on it.
 * The bus publishes its address in the environment and the service connects through the session
 * bus helper, so the bus must be built first and outlive the service. Once its constructor is
 * done, only the service's thread uses the connection: each turn sends the queued clicks, then
 * reads and dispatches messages. The test's thread meets it only in the two lists under the mutex
 * and in the stop flag.
 */
#pragma once

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sessionbus/SessionBus.hpp"

namespace notifications::testing {

// A session bus of the test's own, so the test never touches the desktop's.
class PrivateBus {
public:
    // The launcher forks the daemon and prints two lines, the address and the process id, which
    // are read until the pipe ends. "unix:abc\n4242\n" would give address_ "unix:abc" and pid_
    // 4242.
    PrivateBus() {
        std::string printed;
        if (FILE* pipe =
                ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) printed += buffer;
            ::pclose(pipe);
        }
        const auto newline = printed.find('\n');
        // Without a dbus-daemon nothing is printed. Both fields then keep their empty values, the
        // environment stays as it was, and isUp answers false.
        if (newline == std::string::npos) return;
        address_ = printed.substr(0, newline);
        // atoi stops at the newline after the number and gives 0 when there is none, which isUp
        // counts as not running.
        pid_ = std::atoi(printed.c_str() + newline + 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }
    ~PrivateBus() {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // The daemon has detached itself and would go on running after the test. The check matters
        // because kill with process id 0 signals the caller's own process group.
        if (pid_ > 0) ::kill(pid_, SIGTERM);
    }
    bool isUp() const { return !address_.empty() && pid_ > 0; }

private:
    std::string address_;
    int pid_ = 0;
};

// Plays the desktop's notification service: answers Notify with growing ids, keeps what it was
// asked to show, and can click a notice (the ActionInvoked signal).
class FakeNotificationServer {
public:
    struct Shown {
        // The number returned in the reply to Notify, and the one to pass to click.
        std::uint32_t id;
        std::string appName, summary, body;
        std::string imagePath;     // the "image-path" hint, when sent
        std::string desktopEntry;  // the "desktop-entry" hint
    };

    FakeNotificationServer() {
        connection_ = sessionbus::openSessionConnection();
        // Without a connection no thread is started and owned_ stays false, so the destructor has
        // nothing to join.
        if (connection_ == nullptr) return;
        DBusError error;
        dbus_error_init(&error);
        // With this flag a name that is already taken is refused at once instead of queued for.
        // Only a primary owner receives the calls sent to the name.
        owned_ =
            dbus_bus_request_name(connection_, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                  &error) == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
        dbus_error_free(&error);
        // Set before the thread starts, so the filter is in place for the first message
        // dispatched. It keeps a plain pointer to this object, which has to stay valid until the
        // thread is joined.
        dbus_connection_add_filter(connection_, &FakeNotificationServer::handle, this, nullptr);
        // The connection is used on this thread alone: libdbus's flush from a second thread can
        // take the connection's I/O over and wait on the socket for input that never comes.
        thread_ = std::thread([this] {
            while (!stopping_.load()) {
                sendClicks();
                // Waits up to 20 ms for traffic, which bounds how long a queued click or a request
                // to stop goes unnoticed. It returns false once the connection is lost, and the
                // thread ends.
                if (!dbus_connection_read_write_dispatch(connection_, 20)) break;
            }
        });
    }
    ~FakeNotificationServer() {
        // The order matters: raise the flag, wait for the thread, then close, so that the
        // connection is never closed while the thread still uses it.
        stopping_.store(true);
        if (thread_.joinable()) thread_.join();
        sessionbus::closeConnection(connection_);
    }
    bool isUp() const { return owned_; }
    std::vector<Shown> shown() const {
        // The caller gets a copy, because the server's thread may append to the list, and so move
        // its elements, at any moment.
        std::lock_guard lock(mutex_);
        return shown_;
    }
    // Clicks the notice `id`: the server's thread sends the signal on its next turn.
    void click(std::uint32_t id) {
        std::lock_guard lock(mutex_);
        clicks_.push_back(id);
    }

private:
    // Server thread.
    void sendClicks() {
        std::vector<std::uint32_t> clicks;
        {
            std::lock_guard lock(mutex_);
            // Takes the whole queue in one step so that the lock is not held while sending. A
            // click added meanwhile waits for the next turn.
            clicks.swap(clicks_);
        }
        for (std::uint32_t id : clicks) {
            // The id is not compared with the notices shown, so a test can also send a click for a
            // notice that does not exist.
            DBusMessage* signal = dbus_message_new_signal("/org/freedesktop/Notifications",
                                                          "org.freedesktop.Notifications", "ActionInvoked");
            const char* action = "default";
            dbus_message_append_args(signal, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &action,
                                     DBUS_TYPE_INVALID);
            // This only queues the signal; the read and write call that follows in the loop sends
            // it. The queue holds its own reference, so the one here can be released at once.
            dbus_connection_send(connection_, signal, nullptr);
            dbus_message_unref(signal);
        }
    }

    // The text of the string hint `key` in the hints dictionary at `iter`, or "".
    static std::string hintText(DBusMessageIter* iter, const char* key) {
        if (dbus_message_iter_get_arg_type(iter) != DBUS_TYPE_ARRAY) return {};
        DBusMessageIter hints;
        dbus_message_iter_recurse(iter, &hints);
        for (; dbus_message_iter_get_arg_type(&hints) == DBUS_TYPE_DICT_ENTRY;
             dbus_message_iter_next(&hints)) {
            DBusMessageIter entry, variant;
            dbus_message_iter_recurse(&hints, &entry);
            const char* name = nullptr;
            dbus_message_iter_get_basic(&entry, &name);
            dbus_message_iter_next(&entry);
            // Each hint is a key and a variant, so the value lies one level deeper than the entry.
            // A hint of the right name that is not a string is passed over.
            dbus_message_iter_recurse(&entry, &variant);
            if (std::string(name) != key || dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_STRING)
                continue;
            const char* text = nullptr;
            dbus_message_iter_get_basic(&variant, &text);
            // The pointer refers to memory inside the message; converting it to a std::string
            // makes a copy that outlives it.
            return text;
        }
        return {};
    }

    // Called on the server's thread during dispatch. Anything but a Notify call is passed on, so
    // libdbus can deal with it in its usual way.
    static DBusHandlerResult handle(DBusConnection* connection, DBusMessage* message, void* context) {
        auto& server = *static_cast<FakeNotificationServer*>(context);
        if (!dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify"))
            return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
        const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        // Read only to step past it: a call that asks to replace a notice still gets a new entry
        // and a new id.
        std::uint32_t replaces = 0;
        DBusMessageIter iter;
        dbus_message_iter_init(message, &iter);
        dbus_message_iter_get_basic(&iter, &app);
        dbus_message_iter_next(&iter);
        dbus_message_iter_get_basic(&iter, &replaces);
        dbus_message_iter_next(&iter);
        dbus_message_iter_get_basic(&iter, &icon);
        dbus_message_iter_next(&iter);
        dbus_message_iter_get_basic(&iter, &summary);
        dbus_message_iter_next(&iter);
        dbus_message_iter_get_basic(&iter, &body);
        dbus_message_iter_next(&iter);  // the actions
        dbus_message_iter_next(&iter);
        const std::string imagePath = hintText(&iter, "image-path");
        const std::string desktopEntry = hintText(&iter, "desktop-entry");
        std::uint32_t id = 0;
        {
            std::lock_guard lock(server.mutex_);
            // Taken under the same lock as the append, so ids run 1, 2, 3 and notice n is element
            // n - 1 of the list.
            id = static_cast<std::uint32_t>(server.shown_.size() + 1);
            server.shown_.push_back({id, app, summary, body, imagePath, desktopEntry});
        }
        // Sent after the notice is recorded, so a caller that has the reply can count on finding
        // it in shown.
        DBusMessage* reply = dbus_message_new_method_return(message);
        dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        dbus_connection_send(connection, reply, nullptr);
        dbus_message_unref(reply);
        return DBUS_HANDLER_RESULT_HANDLED;
    }

    DBusConnection* connection_ = nullptr;
    bool owned_ = false;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Shown> shown_;
    std::vector<std::uint32_t> clicks_;  // asked for, not yet sent
};

}  // namespace notifications::testing
