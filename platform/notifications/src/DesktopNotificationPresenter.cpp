/*
 * Shows the app's notices through the desktop's notification service on the D-Bus session bus.
 * Callers put jobs in a queue, and one bus thread takes them out, makes the calls and dispatches
 * the service's signals. The service answers a notice with a number, and a map from that number to
 * the request identifier lets a later click or withdrawal find its notice. One mutex guards the
 * queue, the map and the activation handler, and it is not held while a bus call or the handler
 * runs. A synchronous delivery waits on a promise that the bus thread fulfils.
 */
#include "notifications/DesktopNotificationPresenter.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "sessionbus/SessionBus.hpp"

namespace notifications {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr int kCallTimeoutMilliseconds = 2000;
// The installed desktop entry (app.zovahome.zova.desktop), by which the desktop finds the app's
// name and icon.
constexpr const char* kDesktopEntry = "app.zovahome.zova";
// A synchronous delivery waits this long for the bus thread beyond the call's own limit.
constexpr auto kDeliveryWait = std::chrono::milliseconds(kCallTimeoutMilliseconds + 3000);

using DeliveryResult = std::expected<void, std::string>;

// The body as the service's markup reads it: "&", "<" and ">" stand for themselves.
std::string escapedForMarkup(const std::string& text) {
    // Works byte by byte in one pass, so an ampersand added by an escape is not escaped again, and
    // multi-byte UTF-8 characters pass through whole. "R&D" grows from 3 bytes to 7.
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace

struct DesktopNotificationPresenter::State {
    struct Job {
        std::string identifier;  // empty: a close
        std::string summary;
        std::string body;
        std::uint32_t closeId = 0;
        std::string imagePath;                                 // the notice's image, when it has one
        std::shared_ptr<std::promise<DeliveryResult>> result;  // told the service's answer, when asked
    };

    std::string appName;
    // Set, like appName, before the thread starts and not changed afterwards, so the bus thread
    // reads both without the mutex.
    DBusConnection* connection = nullptr;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::deque<Job> jobs;
    std::map<std::uint32_t, std::string> identifiers;  // the service's id → request identifier
    ActivationHandler handler;

    // The order matters: the thread uses the connection and the other members, so it has to end
    // before the connection is closed. A batch under way is finished first; jobs not yet taken by
    // then are dropped.
    ~State() {
        stopping.store(true);
        if (thread.joinable()) thread.join();
        sessionbus::closeConnection(connection);
    }

    // Bus thread.
    void run() {
        while (!stopping.load()) {
            std::deque<Job> batch;
            {
                std::lock_guard lock(mutex);
                // Swapping empties the queue in one short step. The calls must run after the lock
                // is released: one can block for 2 seconds, and callNotify takes the same mutex to
                // record the id.
                batch.swap(jobs);
            }
            for (const auto& job : batch) job.identifier.empty() ? close(job.closeId) : notify(job);
            // Waits up to 50 ms for traffic, so an idle loop notices a new job or the stop flag
            // within about that time. A false return means the connection is gone; the thread then
            // ends.
            if (!dbus_connection_read_write_dispatch(connection, 50)) break;
        }
    }

    void notify(const Job& job) {
        auto outcome = callNotify(job);
        if (job.result) job.result->set_value(std::move(outcome));
    }

    // Builds the Notify call, blocks for the reply and files the id it carries. The arguments are
    // positional, so the order of the appends below is the order the service reads them in.
    DeliveryResult callNotify(const Job& job) {
        DBusMessage* call = dbus_message_new_method_call(kService, kPath, kInterface, "Notify");
        if (call == nullptr) return std::unexpected("out of memory for the notification call");
        DBusMessageIter iter, actions, hints, entry;
        dbus_message_iter_init_append(call, &iter);
        const char* app = appName.c_str();
        // Zero asks for a new notice instead of replacing one on screen, so presenting the same
        // identifier twice gives two ids.
        const std::uint32_t replaces = 0;
        const char* icon = "zova";
        const char* summary = job.summary.c_str();
        // Kept in a named local because body points into it until the append below has copied the
        // text.
        const std::string escapedBody = escapedForMarkup(job.body);
        const char* body = escapedBody.c_str();
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &app);
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_UINT32, &replaces);
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &icon);
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &summary);
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &body);
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "s", &actions);
        // Actions come in pairs of key and label. The key "default" stands for a click on the
        // notice itself, and filter compares against that same word.
        for (const char* word : {"default", "Open"})
            dbus_message_iter_append_basic(&actions, DBUS_TYPE_STRING, &word);
        dbus_message_iter_close_container(&iter, &actions);
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "{sv}", &hints);
        // One entry iterator serves the hints in turn, so an entry has to be closed before the
        // next is opened.
        sessionbus::openEntry(&hints, &entry, "desktop-entry");
        sessionbus::appendString(&entry, kDesktopEntry);
        dbus_message_iter_close_container(&hints, &entry);
        sessionbus::openEntry(&hints, &entry, "urgency");
        sessionbus::appendByte(&entry, 1);
        dbus_message_iter_close_container(&hints, &entry);
        if (!job.imagePath.empty()) {
            sessionbus::openEntry(&hints, &entry, "image-path");
            sessionbus::appendString(&entry, job.imagePath);
            dbus_message_iter_close_container(&hints, &entry);
        }
        dbus_message_iter_close_container(&iter, &hints);
        // Minus one leaves it to the service how long the notice stays up.
        const std::int32_t expires = -1;
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT32, &expires);
        DBusError error;
        dbus_error_init(&error);
        // Signals that arrive during this wait are queued by libdbus and dispatched later by run,
        // so a quick click reaches filter only after the id has been recorded below.
        DBusMessage* reply =
            dbus_connection_send_with_reply_and_block(connection, call, kCallTimeoutMilliseconds, &error);
        dbus_message_unref(call);
        if (reply == nullptr) {
            // No notification service, or one that refused: nothing shows the notice.
            std::string why = dbus_error_is_set(&error) ? std::string(error.name) + ": " + error.message
                                                        : "no answer from the notification service";
            // Releases the name and message, which is why they are copied into the string first.
            dbus_error_free(&error);
            return std::unexpected(std::move(why));
        }
        dbus_error_free(&error);
        std::uint32_t id = 0;
        // A reply without a usable id still counts as accepted; the notice just has no entry by
        // which a click or a withdrawal could find it.
        if (dbus_message_get_args(reply, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID) && id != 0) {
            std::lock_guard lock(mutex);
            identifiers[id] = job.identifier;
        }
        dbus_message_unref(reply);
        return {};
    }

    // Sends without waiting for an answer. The map entry stays until the service reports
    // NotificationClosed, which filter handles.
    void close(std::uint32_t id) {
        DBusMessage* call = dbus_message_new_method_call(kService, kPath, kInterface, "CloseNotification");
        if (call == nullptr) return;
        dbus_message_append_args(call, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        dbus_connection_send(connection, call, nullptr);
        dbus_message_unref(call);
    }

    // Bus thread: the service's signals.
    static DBusHandlerResult filter(DBusConnection*, DBusMessage* message, void* context) {
        // The raw pointer stays valid because signals are dispatched on the bus thread, and ~State
        // joins that thread before the members go.
        auto& state = *static_cast<State*>(context);
        if (dbus_message_is_signal(message, kInterface, "ActionInvoked")) {
            std::uint32_t id = 0;
            const char* action = nullptr;
            if (!dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &action,
                                       DBUS_TYPE_INVALID) ||
                action == nullptr || std::strcmp(action, "default") != 0) {
                return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
            }
            state.activated(id);
        } else if (dbus_message_is_signal(message, kInterface, "NotificationClosed")) {
            std::uint32_t id = 0;
            std::uint32_t reason = 0;
            if (dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_UINT32, &reason,
                                      DBUS_TYPE_INVALID)) {
                std::lock_guard lock(state.mutex);
                state.identifiers.erase(id);
            }
        }
        // Both signals are passed on as not handled, so other filters on the connection can still
        // see them.
        return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    }

    // Copies the identifier and the handler under the lock and calls after releasing it, so the
    // handler may itself call present, withdraw or setActivationHandler, which lock the same
    // mutex.
    void activated(std::uint32_t id) {
        std::string identifier;
        ActivationHandler call;
        {
            std::lock_guard lock(mutex);
            const auto found = identifiers.find(id);
            if (found == identifiers.end()) return;  // another app's notice, or one long gone
            identifier = found->second;
            call = handler;
        }
        if (call) call(identifier);
    }
};

// Gives null when there is no session bus. Whether a notification service is running is not
// checked here; that shows only in the result of deliver.
std::shared_ptr<DesktopNotificationPresenter> DesktopNotificationPresenter::makeIfAvailable(
    std::string appName) {
    DBusConnection* connection = sessionbus::openSessionConnection();
    if (connection == nullptr) return nullptr;
    auto state = std::make_shared<State>();
    state->appName = std::move(appName);
    state->connection = connection;
    dbus_bus_add_match(connection, "type='signal',interface='org.freedesktop.Notifications'", nullptr);
    dbus_connection_add_filter(connection, &State::filter, state.get(), nullptr);
    // Started last, once the fields, the match and the filter are in place. It captures a raw
    // pointer because a shared one would keep State alive from its own thread, and the destructor
    // that stops the thread would not run.
    state->thread = std::thread([raw = state.get()] { raw->run(); });
    return std::make_shared<DesktopNotificationPresenter>(std::move(state));
}

DesktopNotificationPresenter::DesktopNotificationPresenter(std::shared_ptr<State> state)
    : state_(std::move(state)) {}

DesktopNotificationPresenter::~DesktopNotificationPresenter() = default;

namespace {

// An empty title falls back to the app name. Subtitle "Kitchen" and body "Lamp on" become two
// lines; if one is empty, the other stands alone without a line break. Only the first attachment
// is used.
DesktopNotificationPresenter::State::Job jobFor(const UNNotification& notification,
                                                const std::string& appName) {
    const auto& content = notification.request.content;
    DesktopNotificationPresenter::State::Job job;
    job.identifier = notification.request.identifier;
    job.summary = content.title.empty() ? appName : content.title;
    job.body = content.subtitle.empty() ? content.body
               : content.body.empty()   ? content.subtitle
                                        : content.subtitle + "\n" + content.body;
    // The service shows a local file as the notice's image.
    if (!content.attachments.empty()) job.imagePath = content.attachments.front().url.string();
    return job;
}

}  // namespace

// Returns as soon as the job is queued. The job carries no promise, so a refusal by the service is
// not reported.
void DesktopNotificationPresenter::present(const UNNotification& notification,
                                           UNNotificationPresentationOptions) {
    auto job = jobFor(notification, state_->appName);
    std::lock_guard lock(state_->mutex);
    state_->jobs.push_back(std::move(job));
}

// Blocks the caller for at most 5 seconds (2000 + 3000 ms). It must not be called from the
// activation handler, which runs on the bus thread: the job would wait for the thread that is
// waiting for it.
std::expected<void, std::string> DesktopNotificationPresenter::deliver(const UNNotification& notification,
                                                                       UNNotificationPresentationOptions) {
    auto job = jobFor(notification, state_->appName);
    job.result = std::make_shared<std::promise<DeliveryResult>>();
    auto answer = job.result->get_future();
    {
        std::lock_guard lock(state_->mutex);
        state_->jobs.push_back(std::move(job));
    }
    // If the wait runs out, the promise still belongs to the job, so the bus thread can set it
    // later with nobody listening.
    if (answer.wait_for(kDeliveryWait) != std::future_status::ready)
        return std::unexpected("the notification service did not answer in time");
    return answer.get();
}

void DesktopNotificationPresenter::withdraw(const std::vector<std::string>& identifiers) {
    std::lock_guard lock(state_->mutex);
    // Several ids may carry one identifier: if 7 and 9 both stand for "lamp", two close jobs are
    // queued. The empty first field is what marks a job as a close.
    for (const auto& [id, identifier] : state_->identifiers) {
        if (std::find(identifiers.begin(), identifiers.end(), identifier) != identifiers.end())
            state_->jobs.push_back({{}, {}, {}, id, {}, {}});
    }
}

// An empty handler turns clicks off. A click whose handler was already copied by activated may
// still call the old one after this returns.
void DesktopNotificationPresenter::setActivationHandler(ActivationHandler handler) {
    std::lock_guard lock(state_->mutex);
    state_->handler = std::move(handler);
}

}  // namespace notifications
