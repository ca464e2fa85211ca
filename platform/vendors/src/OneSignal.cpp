/*
 * Keeps a push user's identity, tags and permission in memory behind one mutex, mirrors them to a
 * JSON state file and records what happens as rows in the vendor outbox. Construction loads the
 * file, fills in missing identifiers and writes it back. A call that changes saved state edits the
 * fields and saves under the lock, then releases it before recording the event and, for identity
 * or permission changes, notifying observers. Observers and completions run later on the main
 * queue with copies of the state, so they may call back into this object.
 */
#include "vendors/OneSignal.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/DispatchQueue.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/ProcessState.hpp"
#include "foundation/UUID.hpp"
#include "foundation/UserDefaults.hpp"
#include "vendors/VendorOutbox.hpp"

namespace vendors {

namespace {

constexpr const char* kVendor = "push";

}  // namespace

std::shared_ptr<OneSignal> OneSignal::shared() {
    static foundation::ForgettableInstance<OneSignal> instance([] {
        return make(VendorOutbox::shared(),
                    foundation::FileManager::defaultManager().url(
                        foundation::SearchPathDirectory::applicationSupportDirectory) /
                        "vendors" / "push-service.json");
    });
    return instance.get();
}

std::shared_ptr<OneSignal> OneSignal::make(std::shared_ptr<VendorOutbox> outbox,
                                           std::filesystem::path stateFile) {
    return std::make_shared<OneSignal>(std::move(outbox), std::move(stateFile));
}

OneSignal::OneSignal(std::shared_ptr<VendorOutbox> outbox, std::filesystem::path stateFile)
    : outbox_(std::move(outbox)), stateFile_(std::move(stateFile)) {
    // Loading comes first so that identifiers from an earlier run are kept; new ones are made only
    // for those still empty. Saving straight away makes a fresh identifier survive even if nothing
    // else ever changes.
    load();
    if (subscriptionId_.empty()) subscriptionId_ = foundation::UUID().uuidString();
    if (anonymousId_.empty()) anonymousId_ = foundation::UUID().uuidString();
    save();
}

void OneSignal::load() {
    // A few identifiers and tags: a megabyte is far more than it ever holds.
    auto data = foundation::FileManager::defaultManager().contents(stateFile_, std::size_t{1} << 20);
    if (!data) return;
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object, so a broken file is treated like a missing one and the fields keep their defaults.
    auto json = nlohmann::json::parse(data->begin(), data->end(), nullptr, false);
    if (!json.is_object()) return;
    if (json.contains("externalId") && json["externalId"].is_string())
        externalId_ = json["externalId"].get<std::string>();
    anonymousId_ = json.value("anonymousId", "");
    subscriptionId_ = json.value("subscriptionId", "");
    permission_ = json.value("permission", false);
    if (json.contains("pushIds") && json["pushIds"].is_object()) {
        for (const auto& [key, value] : json["pushIds"].items()) {
            // Entries of another type are skipped one by one, so a single odd value does not cost
            // the rest of the map.
            if (value.is_string()) pushIds_[key] = value.get<std::string>();
        }
    }
    if (json.contains("tags") && json["tags"].is_object()) {
        for (const auto& [key, value] : json["tags"].items()) {
            if (value.is_string()) tags_[key] = value.get<std::string>();
        }
    }
}

// Takes no lock itself: the constructor runs before the object is shared, and the other callers
// already hold mutex_. Results of the directory and file writes are dropped, so after a failed
// write the memory state stays ahead of the file until a later save succeeds.
void OneSignal::save() const {
    nlohmann::json json = {{"anonymousId", anonymousId_},
                           {"subscriptionId", subscriptionId_},
                           {"permission", permission_},
                           {"pushIds", pushIds_},
                           {"tags", tags_}};
    // Left out while logged out, which load() reads back as no external id. The replace handler in
    // the dump below swaps invalid UTF-8 for a replacement character; the default handler would
    // throw.
    if (externalId_) json["externalId"] = *externalId_;
    auto& files = foundation::FileManager::defaultManager();
    (void)files.createDirectory(stateFile_.parent_path(), true);
    (void)files.write(
        foundation::dataFromString(json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)),
        stateFile_);
}

// The level is not part of the saved state; it goes out with the next initialize().
void OneSignal::setLogLevel(int level) {
    std::lock_guard lock(mutex_);
    logLevel_ = level;
}

void OneSignal::setAlertLevel(int level) {
    std::lock_guard lock(mutex_);
    alertLevel_ = level;
}

void OneSignal::initialize(std::string_view appId, const std::map<std::string, std::string>& launchOptions) {
    {
        std::lock_guard lock(mutex_);
        initialized_ = true;
        appId_ = std::string(appId);
    }
    // Only the names of the launch options are recorded, not their values.
    foundation::JSONValue::Array optionKeys;
    for (const auto& entry : launchOptions) optionKeys.push_back(entry.first);
    (void)outbox_->record(kVendor, "initialize",
                          foundation::JSONObject{{"appId", std::string(appId)},
                                                 {"launchOptionKeys", std::move(optionKeys)},
                                                 {"logLevel", logLevel_},
                                                 {"alertLevel", alertLevel_}});
}

bool OneSignal::isInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void OneSignal::login(std::string_view externalId) {
    std::string pushId;
    {
        std::lock_guard lock(mutex_);
        if (externalId.empty()) return;
        const std::string id(externalId);
        // Logging in again as the current user changes nothing: no save, no outbox row, no
        // notification. An empty id is ignored in the same way.
        if (externalId_ == id) return;
        // Each external id keeps its own push id, created on first login and saved. Logging in as
        // "a", then "b", then "a" again gives "a" the same push id both times.
        auto& known = pushIds_[id];
        if (known.empty()) known = foundation::UUID().uuidString();
        pushId = known;
        externalId_ = id;
        save();
    }
    (void)outbox_->record(
        kVendor, "login",
        foundation::JSONObject{{"externalId", std::string(externalId)}, {"onesignalId", pushId}});
    // Called after the block above has released mutex_, because notifyUser() and the userState()
    // it calls both lock it themselves.
    notifyUser();
}

void OneSignal::logout() {
    {
        std::lock_guard lock(mutex_);
        if (!externalId_) return;
        externalId_.reset();
        // A new anonymous id is drawn at each logout, so the next signed-out period is not tied to
        // the one before login. The push id of the departing user stays in pushIds_ for a later
        // return.
        anonymousId_ = foundation::UUID().uuidString();
        save();
    }
    (void)outbox_->record(kVendor, "logout", foundation::JSONObject{});
    notifyUser();
}

OneSignalUserState OneSignal::userState() const {
    std::lock_guard lock(mutex_);
    // Signed out, the state carries the anonymous id and no external id. Signed in, it carries
    // that user's push id, or none if a loaded state file named a user without a matching pushIds
    // entry.
    if (!externalId_) return {anonymousId_, std::nullopt};
    auto found = pushIds_.find(*externalId_);
    return {found == pushIds_.end() ? std::nullopt : std::optional<std::string>(found->second), externalId_};
}

void OneSignal::addTag(std::string_view key, std::string_view value) {
    {
        std::lock_guard lock(mutex_);
        tags_[std::string(key)] = std::string(value);
        save();
    }
    (void)outbox_->record(kVendor, "tag",
                          foundation::JSONObject{{"key", std::string(key)}, {"value", std::string(value)}});
}

void OneSignal::removeTag(std::string_view key) {
    {
        std::lock_guard lock(mutex_);
        // Removing a tag that is not there writes neither the file nor a row. A real removal is
        // recorded under the same "tag" kind as an addition, with null as its value.
        if (tags_.erase(std::string(key)) == 0) return;
        save();
    }
    (void)outbox_->record(kVendor, "tag",
                          foundation::JSONObject{{"key", std::string(key)}, {"value", nullptr}});
}

std::map<std::string, std::string> OneSignal::tags() const {
    std::lock_guard lock(mutex_);
    return tags_;
}

void OneSignal::addUniqueOutcome(std::string_view name) {
    {
        std::lock_guard lock(mutex_);
        // The list of outcomes is not saved, so a name counts as unique for the lifetime of this
        // object: a second "purchase" is dropped now but recorded again after a restart.
        if (std::ranges::find(outcomes_, name) != outcomes_.end()) return;
        outcomes_.emplace_back(name);
    }
    (void)outbox_->record(kVendor, "outcome",
                          foundation::JSONObject{{"name", std::string(name)}, {"unique", true}});
}

bool OneSignal::permission() const {
    std::lock_guard lock(mutex_);
    return permission_;
}

void OneSignal::setPermissionPrompter(std::function<bool()> prompter) {
    std::lock_guard lock(mutex_);
    prompter_ = std::move(prompter);
}

// Settles the permission, saves and records it, then reports it. The row is written even when the
// answer equals the old one, whereas observers hear only of a change. The unnamed flag has no
// effect.
void OneSignal::requestPermission(std::function<void(bool)> completion, bool) {
    std::function<bool()> prompter;
    {
        std::lock_guard lock(mutex_);
        // Copied out so that the prompter runs without the lock; it may take long or call back
        // into this object.
        prompter = prompter_;
    }
    auto defaults = foundation::UserDefaults::standard();
    // An installed prompter decides; otherwise a stored default does, and with neither the
    // permission is granted. The object() check tells a stored false from a missing value.
    const bool granted =
        prompter ? prompter() : (defaults->object(kPermissionKey) ? defaults->boolean(kPermissionKey) : true);
    // Must be read before permission_ is overwritten, since observers receive both states: going
    // from false to true, they get false as previous and true as current.
    OneSignalPushSubscriptionState previous = pushSubscription();
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        changed = permission_ != granted;
        permission_ = granted;
        save();
    }
    (void)outbox_->record(kVendor, "permission", foundation::JSONObject{{"granted", granted}});
    if (changed) notifySubscription(previous);
    foundation::DispatchQueue::main()->async([completion = std::move(completion), granted] {
        if (completion) completion(granted);
    });
}

OneSignalPushSubscriptionState OneSignal::pushSubscription() const {
    std::lock_guard lock(mutex_);
    return {subscriptionId_, permission_};
}

void OneSignal::addUserStateObserver(std::weak_ptr<OneSignalUserStateObserver> observer) {
    std::lock_guard lock(mutex_);
    userObservers_.push_back(std::move(observer));
}

void OneSignal::addPushSubscriptionObserver(std::weak_ptr<OneSignalPushSubscriptionObserver> observer) {
    std::lock_guard lock(mutex_);
    subscriptionObservers_.push_back(std::move(observer));
}

void OneSignal::notifyUser() {
    std::vector<std::weak_ptr<OneSignalUserStateObserver>> observers;
    {
        std::lock_guard lock(mutex_);
        // Observers are held weakly and nothing unregisters them, so dead entries are swept out
        // here before the list is copied.
        std::erase_if(userObservers_, [](const auto& weak) { return weak.expired(); });
        observers = userObservers_;
    }
    const auto state = userState();
    foundation::DispatchQueue::main()->async([observers, state] {
        for (const auto& weak : observers) {
            // Locked again at delivery, because an observer may be destroyed between queueing and
            // running. The strong reference keeps it alive for the length of the call.
            if (auto observer = weak.lock()) observer->onUserStateDidChange(state);
        }
    });
}

void OneSignal::notifySubscription(const OneSignalPushSubscriptionState& previous) {
    std::vector<std::weak_ptr<OneSignalPushSubscriptionObserver>> observers;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(subscriptionObservers_, [](const auto& weak) { return weak.expired(); });
        observers = subscriptionObservers_;
    }
    // Read after the lock above is released, as pushSubscription() takes it too.
    const auto current = pushSubscription();
    foundation::DispatchQueue::main()->async([observers, previous, current] {
        for (const auto& weak : observers) {
            if (auto observer = weak.lock()) observer->onPushSubscriptionDidChange(previous, current);
        }
    });
}

}  // namespace vendors
