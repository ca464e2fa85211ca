/*
 * Follows the desktop's light or dark preference over D-Bus and reports each change on the main
 * queue. The constructor subscribes to the portal's signal and, if that succeeds, starts a thread
 * that alternates between draining queued messages and sleeping in poll. Each matching signal is
 * turned into an appearance and posted to the main queue with a shared Listener, so a posted call
 * can outlive the watcher. The destructor empties the listener, wakes the thread through an
 * eventfd and joins it before closing what the thread uses.
 */
#include "widgets/DesktopAppearanceWatcher.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <thread>

#include "DesktopAppearancePortal.hpp"
#include "foundation/DispatchQueue.hpp"
#include "sessionbus/SessionBus.hpp"

namespace widgets {
namespace {

constexpr const char* kSettingsInterface = "org.freedesktop.portal.Settings";
constexpr const char* kChangeRule =
    "type='signal',interface='org.freedesktop.portal.Settings',member='SettingChanged',"
    "arg0='org.freedesktop.appearance',arg1='color-scheme'";

struct Listener {
    std::function<void(DesktopAppearance)> onChange;
};

// The new scheme a "SettingChanged" signal announces (namespace, key, value).
std::optional<std::uint32_t> announcedScheme(DBusMessage* message) {
    if (!dbus_message_is_signal(message, kSettingsInterface, "SettingChanged")) return std::nullopt;
    DBusMessageIter iterator;
    if (!dbus_message_iter_init(message, &iterator)) return std::nullopt;
    // Each successful pass steps past one string, so after both the iterator stands on the value.
    // A signal that ends after the key fails the step and gives nothing.
    for (const char* expected : {"org.freedesktop.appearance", "color-scheme"}) {
        if (dbus_message_iter_get_arg_type(&iterator) != DBUS_TYPE_STRING) return std::nullopt;
        const char* text = nullptr;
        dbus_message_iter_get_basic(&iterator, &text);
        if (text == nullptr || std::strcmp(text, expected) != 0 || !dbus_message_iter_next(&iterator))
            return std::nullopt;
    }
    return unwrapNumber(&iterator);
}

}  // namespace

struct DesktopAppearanceWatcher::Impl {
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    DBusConnection* connection = sessionbus::openSessionConnection();
    // Nothing reads this descriptor back, so once written it stays readable, and a stop requested
    // before the thread reaches poll is still seen.
    int stopDescriptor = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    int busDescriptor = -1;
    std::thread thread;

    bool subscribe() {
        if (connection == nullptr) return false;
        DBusError error;
        dbus_error_init(&error);
        dbus_bus_add_match(connection, kChangeRule, &error);
        const bool added = !dbus_error_is_set(&error);
        dbus_error_free(&error);
        return added && dbus_connection_get_unix_fd(connection, &busDescriptor) && busDescriptor >= 0;
    }

    void deliverPending() {
        dbus_connection_read_write(connection, 0);
        // Popping hands over a reference to the message, which the unref at the end of each pass
        // gives back.
        while (DBusMessage* message = dbus_connection_pop_message(connection)) {
            if (const auto scheme = announcedScheme(message)) {
                foundation::DispatchQueue::main()->async(
                    [listener = listener, appearance = appearanceForScheme(*scheme)] {
                        if (listener->onChange) listener->onChange(appearance);
                    });
            }
            dbus_message_unref(message);
        }
    }

    void run() {
        std::array<pollfd, 2> descriptors{{{stopDescriptor, POLLIN, 0}, {busDescriptor, POLLIN, 0}}};
        for (;;) {
            // Drains before sleeping: messages libdbus has already taken off the socket no longer
            // make it readable, so poll alone would leave them waiting.
            deliverPending();
            if (::poll(descriptors.data(), descriptors.size(), -1) < 0) continue;
            if ((descriptors[0].revents & POLLIN) != 0) return;
            // A closed bus connection would make every later poll return at once, so the thread
            // ends here.
            if ((descriptors[1].revents & (POLLHUP | POLLERR)) != 0) return;
        }
    }
};

DesktopAppearanceWatcher::DesktopAppearanceWatcher(std::function<void(DesktopAppearance)> onChange)
    : impl_(std::make_unique<Impl>()) {
    impl_->listener->onChange = std::move(onChange);
    // The raw pointer stays valid because the destructor joins the thread before impl_ is
    // released.
    if (impl_->subscribe()) impl_->thread = std::thread([impl = impl_.get()] { impl->run(); });
}

DesktopAppearanceWatcher::~DesktopAppearanceWatcher() {
    impl_->listener->onChange = nullptr;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(impl_->stopDescriptor, &one, sizeof one);
    if (impl_->thread.joinable()) impl_->thread.join();
    sessionbus::closeConnection(impl_->connection);
    ::close(impl_->stopDescriptor);
}

}  // namespace widgets
