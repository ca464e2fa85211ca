/*
 * Publishes the now-playing state on the D-Bus session bus through the MPRIS interfaces and turns
 * method calls from the bus into remote commands. Two threads share the work: the main thread
 * builds a Snapshot from the info and command centers and signals the change, while the bus thread
 * dispatches messages and answers from a copy of that Snapshot taken under the service's mutex.
 * Commands travel the other way, posted to the main run loop. Starting claims the bus name,
 * registers the object path, queues the first refresh and then starts the thread; stopping joins
 * the thread before the connection is closed.
 */
#include "media/MPRISService.hpp"

#include "media/MPNowPlayingInfoCenter.hpp"
#include "media/MPRemoteCommandCenter.hpp"

#include "foundation/RunLoop.hpp"

#include "sessionbus/SessionBus.hpp"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace media {
namespace {

// These are pointer variables rather than arrays because libdbus takes the address of a string
// pointer when it appends a string or object path.
constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";
constexpr const char* kRootInterface = "org.mpris.MediaPlayer2";
constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";
constexpr const char* kPropertiesInterface = "org.freedesktop.DBus.Properties";
// One fixed id stands for whatever is playing; it is sent in the metadata, and SetPosition must
// name it to have an effect.
constexpr const char* kTrackId = "/org/zova/track/current";

// Describes the object to bus clients. Its properties must agree with propertyNames and
// appendProperty, which produce the actual answers.
constexpr const char* kIntrospection =
    R"(<!DOCTYPE node PUBLIC "-//freedesktop//DTD D-BUS Object Introspection 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd">
<node>
 <interface name="org.freedesktop.DBus.Introspectable"><method name="Introspect"><arg type="s" direction="out"/></method></interface>
 <interface name="org.freedesktop.DBus.Properties">
  <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
  <method name="Set"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="in"/></method>
  <signal name="PropertiesChanged"><arg type="s"/><arg type="a{sv}"/><arg type="as"/></signal>
 </interface>
 <interface name="org.mpris.MediaPlayer2">
  <method name="Raise"/><method name="Quit"/>
  <property name="CanQuit" type="b" access="read"/><property name="CanRaise" type="b" access="read"/>
  <property name="HasTrackList" type="b" access="read"/><property name="Identity" type="s" access="read"/>
  <property name="SupportedUriSchemes" type="as" access="read"/><property name="SupportedMimeTypes" type="as" access="read"/>
 </interface>
 <interface name="org.mpris.MediaPlayer2.Player">
  <method name="Next"/><method name="Previous"/><method name="Pause"/><method name="PlayPause"/><method name="Stop"/><method name="Play"/>
  <method name="Seek"><arg type="x" direction="in"/></method>
  <method name="SetPosition"><arg type="o" direction="in"/><arg type="x" direction="in"/></method>
  <signal name="Seeked"><arg type="x"/></signal>
  <property name="PlaybackStatus" type="s" access="read"/><property name="Rate" type="d" access="read"/>
  <property name="Metadata" type="a{sv}" access="read"/><property name="Volume" type="d" access="read"/>
  <property name="Position" type="x" access="read"/><property name="MinimumRate" type="d" access="read"/>
  <property name="MaximumRate" type="d" access="read"/><property name="CanGoNext" type="b" access="read"/>
  <property name="CanGoPrevious" type="b" access="read"/><property name="CanPlay" type="b" access="read"/>
  <property name="CanPause" type="b" access="read"/><property name="CanSeek" type="b" access="read"/>
  <property name="CanControl" type="b" access="read"/>
 </interface>
</node>)";

// What the bus thread answers with, copied from the main thread whenever it changes.
struct Snapshot {
    std::string title;
    std::string artist;
    // In seconds, like elapsed; 0 stands for unknown and leaves the length out of the metadata.
    double duration = 0;
    double elapsed = 0;
    // Used to work out the state when the center's own is unknown; the Rate property is answered
    // with a constant instead.
    double rate = 0;
    MPNowPlayingPlaybackState state = MPNowPlayingPlaybackState::stopped;
    bool canGoNext = false;
    bool canGoPrevious = false;
    bool canSeek = false;
};

// Owns the connection, the bus thread and the observer handle. libdbus and the thread hold a raw
// pointer to it, so both must be finished with it before it is destroyed, which shutDown sees to.
struct Service {
    std::string identity;
    DBusConnection* connection = nullptr;
    std::thread thread;
    // Set by the stopping thread and polled by the bus thread between dispatches.
    std::atomic<bool> stopping{false};
    // Guards snapshot alone, which the main thread writes and the bus thread reads.
    std::mutex mutex;
    Snapshot snapshot;
    // Keeps the now-playing observer registered; resetting it ends the notifications.
    std::shared_ptr<void> observer;

    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    // Never leaves a joinable thread behind (that would end the process in std::terminate),
    // whoever drops the last reference.
    ~Service() { shutDown(); }

    // Ends the bus thread first, so nothing dispatches while the connection goes.
    void shutDown() {
        stopping.store(true);
        if (thread.joinable()) {
            // A thread cannot join itself, so if the shutdown runs on the bus thread, the thread
            // is detached instead.
            if (thread.get_id() == std::this_thread::get_id()) {
                thread.detach();
            } else {
                thread.join();
            }
        }
        observer.reset();
        // Makes a second call harmless: after stop, the destructor runs this again and finds no
        // joinable thread and no connection.
        if (connection == nullptr) return;
        dbus_connection_unregister_object_path(connection, kObjectPath);
        sessionbus::closeConnection(connection);
        connection = nullptr;
    }
};

// Guards the gService pointer, not the contents of the service.
std::mutex gServiceMutex;
std::shared_ptr<Service> gService;  // while running

// --- marshalling ---------------------------------------------------------------------------

using sessionbus::appendBool;
using sessionbus::appendDouble;
using sessionbus::appendInt64;
using sessionbus::appendString;
using sessionbus::appendStringArray;
using sessionbus::appendVariant;
using sessionbus::openEntry;

// Writes a variant holding a dictionary of string to variant. Containers nest, so each entry is
// closed before the next one opens, and the dictionary before the variant. The track id is written
// in every case; empty or unknown fields are left out.
void appendMetadata(DBusMessageIter* into, const Snapshot& snapshot) {
    DBusMessageIter variant, dictionary, entry;
    dbus_message_iter_open_container(into, DBUS_TYPE_VARIANT, "a{sv}", &variant);
    dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "{sv}", &dictionary);
    openEntry(&dictionary, &entry, "mpris:trackid");
    appendVariant(&entry, "o", DBUS_TYPE_OBJECT_PATH, &kTrackId);
    dbus_message_iter_close_container(&dictionary, &entry);
    if (!snapshot.title.empty()) {
        openEntry(&dictionary, &entry, "xesam:title");
        appendString(&entry, snapshot.title);
        dbus_message_iter_close_container(&dictionary, &entry);
    }
    if (!snapshot.artist.empty()) {
        openEntry(&dictionary, &entry, "xesam:artist");
        // The artist is a list of strings in this metadata, so the single name is sent as an array
        // of one.
        appendStringArray(&entry, {snapshot.artist});
        dbus_message_iter_close_container(&dictionary, &entry);
    }
    if (snapshot.duration > 0) {
        openEntry(&dictionary, &entry, "mpris:length");
        // MPRIS counts time in microseconds: 2.5 seconds become 2500000.
        appendInt64(&entry, static_cast<std::int64_t>(snapshot.duration * 1e6));
        dbus_message_iter_close_container(&dictionary, &entry);
    }
    dbus_message_iter_close_container(&variant, &dictionary);
    dbus_message_iter_close_container(into, &variant);
}

// MPRIS knows three status words, so an interruption is shown as paused, and the states not
// listed, unknown among them, as stopped.
const char* statusText(MPNowPlayingPlaybackState state) {
    switch (state) {
        case MPNowPlayingPlaybackState::playing:
            return "Playing";
        case MPNowPlayingPlaybackState::paused:
        case MPNowPlayingPlaybackState::interrupted:
            return "Paused";
        default:
            return "Stopped";
    }
}

// Appends one property's value; false for a name this player does not have.
bool appendProperty(DBusMessageIter* into, const std::string& interface, const std::string& name,
                    const Service& service, const Snapshot& snapshot) {
    // The returns use the comma operator: the value is appended first, then true is returned.
    if (interface == kRootInterface) {
        if (name == "CanQuit" || name == "CanRaise" || name == "HasTrackList")
            return appendBool(into, false), true;
        if (name == "Identity") return appendString(into, service.identity), true;
        if (name == "SupportedUriSchemes" || name == "SupportedMimeTypes")
            return appendStringArray(into, {}), true;
        // Nothing has been appended when false is returned; handleMessage turns that into an
        // unknown-property error for Get.
        return false;
    }
    if (interface != kPlayerInterface) return false;
    if (name == "PlaybackStatus") return appendString(into, statusText(snapshot.state)), true;
    // The minimum and maximum are equal, which tells clients that the rate cannot be changed.
    if (name == "Rate" || name == "MinimumRate" || name == "MaximumRate" || name == "Volume")
        return appendDouble(into, 1.0), true;
    if (name == "Metadata") return appendMetadata(into, snapshot), true;
    // Seconds to microseconds: 12.5 becomes 12500000.
    if (name == "Position") return appendInt64(into, static_cast<std::int64_t>(snapshot.elapsed * 1e6)), true;
    if (name == "CanGoNext") return appendBool(into, snapshot.canGoNext), true;
    if (name == "CanGoPrevious") return appendBool(into, snapshot.canGoPrevious), true;
    if (name == "CanSeek") return appendBool(into, snapshot.canSeek), true;
    if (name == "CanPlay" || name == "CanPause" || name == "CanControl") return appendBool(into, true), true;
    return false;
}

// The names GetAll answers with, in this order. Each one must be known to appendProperty for the
// same interface, since appendAll does not check its result. An unknown interface gives an empty
// list, so GetAll then answers with an empty dictionary.
const std::vector<std::string>& propertyNames(const std::string& interface) {
    static const std::vector<std::string> root = {
        "CanQuit", "CanRaise", "HasTrackList", "Identity", "SupportedUriSchemes", "SupportedMimeTypes"};
    static const std::vector<std::string> player = {
        "PlaybackStatus", "Rate",          "Metadata", "Volume",   "Position", "MinimumRate", "MaximumRate",
        "CanGoNext",      "CanGoPrevious", "CanPlay",  "CanPause", "CanSeek",  "CanControl"};
    static const std::vector<std::string> none;
    return interface == kRootInterface ? root : interface == kPlayerInterface ? player : none;
}

// Writes a dictionary of the named properties, both for a GetAll reply and for the body of the
// PropertiesChanged signal.
void appendAll(DBusMessageIter* into, const std::string& interface, const Service& service,
               const Snapshot& snapshot, const std::vector<std::string>& names) {
    DBusMessageIter dictionary, entry;
    dbus_message_iter_open_container(into, DBUS_TYPE_ARRAY, "{sv}", &dictionary);
    for (const auto& name : names) {
        openEntry(&dictionary, &entry, name.c_str());
        // The key is already written at this point, so a name appendProperty refuses would leave
        // an entry without a value.
        appendProperty(&entry, interface, name, service, snapshot);
        dbus_message_iter_close_container(&dictionary, &entry);
    }
    dbus_message_iter_close_container(into, &dictionary);
}

// --- commands ------------------------------------------------------------------------------

// Runs a remote command on the main thread, where its targets live.
void sendOnMain(std::function<void(MPRemoteCommandCenter&)> send) {
    // The bus thread gets no result back, so the reply to the client says that the command was
    // accepted, not that a target carried it out.
    foundation::RunLoop::main().perform([send = std::move(send)] { send(MPRemoteCommandCenter::shared()); });
}

// Prefers a toggle target if the app has one. Otherwise it chooses from the current state: playing
// sends pause, anything else sends play. It runs on the main thread, so it reads the center
// directly and not the snapshot.
void playPause(MPRemoteCommandCenter& center) {
    if (center.togglePlayPauseCommand().targetCount() > 0) {
        center.togglePlayPauseCommand().send();
    } else if (MPNowPlayingInfoCenter::defaultCenter().playbackState() ==
               MPNowPlayingPlaybackState::playing) {
        center.pauseCommand().send();
    } else {
        center.playCommand().send();
    }
}

// The result says whether the member is a known command, not whether it worked: a Seek or
// SetPosition with bad arguments is dropped, yet still returns true and gets an empty reply. Stop
// sends the same command as Pause.
bool handleCommand(const std::string& member, DBusMessage* message) {
    if (member == "Play") return sendOnMain([](auto& center) { center.playCommand().send(); }), true;
    if (member == "Pause") return sendOnMain([](auto& center) { center.pauseCommand().send(); }), true;
    if (member == "Stop") return sendOnMain([](auto& center) { center.pauseCommand().send(); }), true;
    if (member == "PlayPause") return sendOnMain(playPause), true;
    if (member == "Next") return sendOnMain([](auto& center) { center.nextTrackCommand().send(); }), true;
    if (member == "Previous")
        return sendOnMain([](auto& center) { center.previousTrackCommand().send(); }), true;
    if (member == "Seek") {
        dbus_int64_t offset = 0;
        if (!dbus_message_get_args(message, nullptr, DBUS_TYPE_INT64, &offset, DBUS_TYPE_INVALID))
            return true;
        // The offset is in signed microseconds, and its sign picks the command while the interval
        // stays positive: -5000000 becomes a skip backward of 5 seconds. An offset of 0 counts as
        // forward.
        const double seconds = static_cast<double>(offset) / 1e6;
        sendOnMain([seconds](auto& center) {
            auto& command = seconds >= 0 ? center.skipForwardCommand() : center.skipBackwardCommand();
            command.send(MPSkipIntervalCommandEvent(&command, std::fabs(seconds)));
        });
        return true;
    }
    if (member == "SetPosition") {
        const char* track = nullptr;
        dbus_int64_t position = 0;
        if (!dbus_message_get_args(message, nullptr, DBUS_TYPE_OBJECT_PATH, &track, DBUS_TYPE_INT64,
                                   &position, DBUS_TYPE_INVALID)) {
            return true;
        }
        // The id string belongs to the message, so it is compared here on the bus thread; the
        // lambda posted below captures just the number.
        if (track == nullptr || std::strcmp(track, kTrackId) != 0 || position < 0)
            return true;  // stale or bad: ignored
        // A position of 90000000 microseconds becomes 90 seconds. Unlike Seek, it is absolute.
        const double seconds = static_cast<double>(position) / 1e6;
        sendOnMain([seconds](auto& center) {
            auto& command = center.changePlaybackPositionCommand();
            command.send(MPChangePlaybackPositionCommandEvent(&command, seconds));
        });
        return true;
    }
    return false;
}

// Runs on the bus thread, called by the dispatch loop for messages to the object path. The context
// is the raw Service pointer given at registration. A branch that recognises the call builds one
// reply, which is sent at the end.
DBusHandlerResult handleMessage(DBusConnection* connection, DBusMessage* message, void* context) {
    auto& service = *static_cast<Service*>(context);
    const char* interfaceName = dbus_message_get_interface(message);
    const char* memberName = dbus_message_get_member(message);
    if (dbus_message_get_type(message) != DBUS_MESSAGE_TYPE_METHOD_CALL || memberName == nullptr) {
        return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    }
    // A method call may leave out its interface. An empty one is accepted for the player commands
    // and Introspect, but not for the property calls, Raise or Quit.
    const std::string interface = interfaceName != nullptr ? interfaceName : "";
    const std::string member = memberName;
    Snapshot snapshot;
    {
        // Copies under the lock and answers from the copy, so the main thread does not wait while
        // a reply is built and all values in a reply come from the same refresh.
        std::lock_guard lock(service.mutex);
        snapshot = service.snapshot;
    }
    DBusMessage* reply = nullptr;
    if (member == "Introspect") {
        reply = dbus_message_new_method_return(message);
        dbus_message_append_args(reply, DBUS_TYPE_STRING, &kIntrospection, DBUS_TYPE_INVALID);
    } else if (interface == kPropertiesInterface && (member == "Get" || member == "GetAll")) {
        const char* askedInterface = nullptr;
        const char* askedName = nullptr;
        // Get takes an interface and a property name, GetAll just the interface, so askedName
        // stays null for GetAll and is not used there.
        const bool ok = member == "Get"
                            ? dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &askedInterface,
                                                    DBUS_TYPE_STRING, &askedName, DBUS_TYPE_INVALID)
                            : dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &askedInterface,
                                                    DBUS_TYPE_INVALID);
        if (!ok) {
            reply = dbus_message_new_error(message, DBUS_ERROR_INVALID_ARGS, "bad arguments");
        } else {
            reply = dbus_message_new_method_return(message);
            DBusMessageIter iter;
            dbus_message_iter_init_append(reply, &iter);
            if (member == "GetAll") {
                appendAll(&iter, askedInterface, service, snapshot, propertyNames(askedInterface));
            } else if (!appendProperty(&iter, askedInterface, askedName, service, snapshot)) {
                // The reply begun as a success is released and replaced by an error, because a
                // method return without a value would not match the signature of Get.
                dbus_message_unref(reply);
                reply = dbus_message_new_error(message, DBUS_ERROR_UNKNOWN_PROPERTY, "no such property");
            }
        }
    } else if (interface == kPropertiesInterface && member == "Set") {
        reply = dbus_message_new_error(message, DBUS_ERROR_PROPERTY_READ_ONLY, "read-only");
    } else if (interface == kRootInterface && (member == "Raise" || member == "Quit")) {
        // Answered without doing anything, in line with CanRaise and CanQuit, which are false.
        reply = dbus_message_new_method_return(message);
    } else if ((interface == kPlayerInterface || interface.empty()) && handleCommand(member, message)) {
        reply = dbus_message_new_method_return(message);
    } else {
        // libdbus itself answers a method call left unhandled with an unknown-method error.
        return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    }
    if (reply != nullptr) {
        dbus_connection_send(connection, reply, nullptr);
        // Sending takes its own reference to the message, so the one held here is released.
        dbus_message_unref(reply);
    }
    return DBUS_HANDLER_RESULT_HANDLED;
}

// Main thread: copies the now-playing state and tells the bus what changed.
void refreshSnapshot(Service& service) {
    // Reads the centers without a lock, which is why this belongs on the main thread. The new
    // Snapshot is built completely before it replaces the old one.
    const auto& center = MPNowPlayingInfoCenter::defaultCenter();
    auto& commands = MPRemoteCommandCenter::shared();
    Snapshot snapshot;
    // Without info the defaults stay: empty texts, zero times and the stopped state.
    if (const auto& info = center.nowPlayingInfo()) {
        // A missing key, or a value held as a type other than string, reads as empty; number below
        // does the same with 0.
        auto text = [&](const char* key) {
            auto found = info->find(key);
            return found != info->end() && std::holds_alternative<std::string>(found->second)
                       ? std::get<std::string>(found->second)
                       : "";
        };
        auto number = [&](const char* key) {
            auto found = info->find(key);
            return found != info->end() && std::holds_alternative<double>(found->second)
                       ? std::get<double>(found->second)
                       : 0.0;
        };
        snapshot.title = text(MPMediaItemPropertyTitle);
        snapshot.artist = text(MPMediaItemPropertyArtist);
        snapshot.duration = number(MPMediaItemPropertyPlaybackDuration);
        snapshot.elapsed = number(MPNowPlayingInfoPropertyElapsedPlaybackTime);
        snapshot.rate = number(MPNowPlayingInfoPropertyPlaybackRate);
        // A state set by the app wins. When it is unknown, the rate decides: 1.0 means playing, 0
        // means paused.
        snapshot.state = center.playbackState() != MPNowPlayingPlaybackState::unknown ? center.playbackState()
                         : snapshot.rate > 0 ? MPNowPlayingPlaybackState::playing
                                             : MPNowPlayingPlaybackState::paused;
    }
    // A command counts as available when it is enabled and has at least one target, so clients do
    // not offer a button that would do nothing.
    snapshot.canGoNext =
        commands.nextTrackCommand().isEnabled() && commands.nextTrackCommand().targetCount() > 0;
    snapshot.canGoPrevious =
        commands.previousTrackCommand().isEnabled() && commands.previousTrackCommand().targetCount() > 0;
    snapshot.canSeek = commands.changePlaybackPositionCommand().isEnabled() &&
                       commands.changePlaybackPositionCommand().targetCount() > 0;
    {
        // The lock covers the assignment alone; the signal below is built from the local copy.
        std::lock_guard lock(service.mutex);
        service.snapshot = snapshot;
    }
    DBusMessage* signal = dbus_message_new_signal(kObjectPath, kPropertiesInterface, "PropertiesChanged");
    if (signal == nullptr) return;
    DBusMessageIter iter, invalidated;
    dbus_message_iter_init_append(signal, &iter);
    const char* interface = kPlayerInterface;
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &interface);
    // Lists the values that a refresh can change. The constant ones are left out, and so is
    // Position, which MPRIS expects clients to read when they need it.
    appendAll(&iter, kPlayerInterface, service, snapshot,
              {"PlaybackStatus", "Metadata", "CanGoNext", "CanGoPrevious", "CanSeek"});
    // The signal's third argument, the names of properties changed without a value, must be
    // present even when empty.
    dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "s", &invalidated);
    dbus_message_iter_close_container(&iter, &invalidated);
    dbus_connection_send(service.connection, signal, nullptr);
    dbus_message_unref(signal);
}

// However the process ends (a return from main or std::exit), the service stops before the
// statics its thread and its observer reach are destroyed: those are built before the exit
// handler is registered, so they are destroyed after it has run.
void stopAtExit() {
    // A static initializer runs once, so starting the service again after a stop does not register
    // a second handler.
    static const bool registered = [] {
        (void)foundation::RunLoop::main();
        (void)MPNowPlayingInfoCenter::defaultCenter();
        (void)MPRemoteCommandCenter::shared();
        return std::atexit([] { MPRISService::stop(); }) == 0;
    }();
    (void)registered;
}

}  // namespace

// Returns true if the service is running afterwards; when it already was, the given names are
// ignored. The mutex is held throughout, so two callers cannot both start one.
bool MPRISService::startIfAvailable(const std::string& busName, const std::string& identity) {
    std::lock_guard lock(gServiceMutex);
    if (gService != nullptr) return true;
    DBusConnection* connection = sessionbus::openSessionConnection();
    if (connection == nullptr) return false;
    DBusError error;
    dbus_error_init(&error);
    const std::string name = std::string("org.mpris.MediaPlayer2.") + busName;
    // Without queueing, a name owned by another process makes this fail at once instead of waiting
    // for that owner to leave.
    const int owned = dbus_bus_request_name(connection, name.c_str(), DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
    // Covers both a name that is taken and an error, which returns -1. dbus_error_free may also be
    // called on an error that was not set.
    if (owned != DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
        dbus_error_free(&error);
        sessionbus::closeConnection(connection);
        return false;
    }
    auto service = std::make_shared<Service>();
    service->identity = identity;
    // From here on the service owns the connection, and the early return below relies on that.
    service->connection = connection;
    static const DBusObjectPathVTable table = {nullptr, &handleMessage, nullptr, nullptr, nullptr, nullptr};
    // On failure the service's destructor closes the connection.
    if (!dbus_connection_register_object_path(connection, kObjectPath, &table, service.get())) return false;
    stopAtExit();
    // The posted block and the observer hold weak pointers. A service stopped and released before
    // the block runs is skipped, and the observer, whose handle the service owns, does not form a
    // cycle that keeps it alive.
    std::weak_ptr<Service> weak = service;
    foundation::RunLoop::main().perform([weak] {
        auto service = weak.lock();
        if (!service) return;
        service->observer = MPNowPlayingInfoCenter::defaultCenter().addObserver([weak] {
            if (auto alive = weak.lock()) refreshSnapshot(*alive);
        });
        // The observer reports later changes only, so the state that already exists is copied once
        // here. Until this has run, the bus thread answers from the default Snapshot.
        refreshSnapshot(*service);
    });
    // The thread ends before the service does (its destructor joins it).
    service->thread = std::thread([raw = service.get()] {
        while (!raw->stopping.load() && dbus_connection_read_write_dispatch(raw->connection, 100)) {
        }
    });
    gService = service;
    return true;
}

bool MPRISService::isRunning() {
    std::lock_guard lock(gServiceMutex);
    return gService != nullptr;
}

void MPRISService::stop() {
    std::shared_ptr<Service> service;
    {
        std::lock_guard lock(gServiceMutex);
        // Taking the pointer out under the lock makes one caller responsible for the shutdown, and
        // a repeated stop finds null. The shutdown runs after the lock is released, because
        // joining the thread may take a while and would hold up isRunning and startIfAvailable.
        service = std::exchange(gService, nullptr);
    }
    if (service != nullptr) service->shutDown();
}

}  // namespace media
