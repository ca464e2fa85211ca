/*
 * Records analytics events and profile changes in the vendor outbox, and keeps the identity behind
 * them in a state file. Each instance loads its ids, opt-out choice and super-properties when
 * built, and saves them after each change. Mixpanel holds the instances by name in a registry with
 * its own mutex and treats the first one as the main instance. An instance must be owned by a
 * shared_ptr before its flush timer starts, which initialize takes care of.
 */
#include "vendors/MixpanelInstance.hpp"

#include <map>

#include <nlohmann/json.hpp>

#include "foundation/FatalError.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/ProcessState.hpp"
#include "foundation/Timer.hpp"
#include "foundation/UUID.hpp"
#include "vendors/VendorOutbox.hpp"
#include "vendors/VendorSettings.hpp"

namespace vendors {

namespace {

constexpr const char* kVendor = "analytics";

nlohmann::json toJson(const MixpanelType& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else
                return v;
        },
        value);
}

// The integer test must come before is_number, which is true for integers as well. Null, arrays
// and objects all become monostate.
MixpanelType fromJson(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    return std::monostate{};
}

}  // namespace

// The order matters: the opt-out default is set first so that a stored choice can override it, and
// the super-properties from the options go on after loading so that they win over stored ones. No
// lock is needed, as no other thread can have the object yet.
MixpanelInstance::MixpanelInstance(MixpanelOptions options, std::shared_ptr<VendorOutbox> outbox,
                                   std::filesystem::path stateFile)
    : options_(std::move(options)), outbox_(std::move(outbox)), stateFile_(std::move(stateFile)) {
    optedOut_ = options_.optOutTrackingByDefault;
    load();
    if (options_.superProperties) {
        for (const auto& [key, value] : *options_.superProperties) superProperties_[key] = value;
    }
    if (anonymousId_.empty()) {
        anonymousId_ = foundation::UUID().uuidString();
        // A stored distinct id is kept even if the anonymous id had to be made anew. Otherwise an
        // anonymous id X gives "$device:X", or plain X with useUniqueDistinctId.
        if (distinctId_.empty())
            distinctId_ = options_.useUniqueDistinctId ? anonymousId_ : "$device:" + anonymousId_;
    }
    save();
}

MixpanelInstance::~MixpanelInstance() {
    if (timer_) timer_->invalidate();
}

void MixpanelInstance::load() {
    // Identifiers and super-properties: a megabyte is far more than it ever holds.
    auto data = foundation::FileManager::defaultManager().contents(stateFile_, std::size_t{1} << 20);
    if (!data) return;
    // Keeps the file's exact text, against which save() compares to skip needless writes.
    savedState_.assign(data->begin(), data->end());
    auto json = nlohmann::json::parse(data->begin(), data->end(), nullptr, false);
    if (!json.is_object()) return;
    distinctId_ = json.value("distinctId", "");
    anonymousId_ = json.value("anonymousId", "");
    // A file without this key leaves the default from the options in force.
    optedOut_ = json.value("optedOut", optedOut_);
    if (json.contains("superProperties") && json["superProperties"].is_object()) {
        for (const auto& [key, value] : json["superProperties"].items())
            superProperties_[key] = fromJson(value);
    }
}

// Callers hold mutex_, except the constructor. It must not take the lock itself, because the
// methods that change state call it while holding it.
void MixpanelInstance::save() const {
    nlohmann::json properties = nlohmann::json::object();
    for (const auto& [key, value] : superProperties_) properties[key] = toJson(value);
    nlohmann::json json = {{"distinctId", distinctId_},
                           {"anonymousId", anonymousId_},
                           {"optedOut", optedOut_},
                           {"superProperties", properties}};
    // The replace handler swaps invalid UTF-8 for a substitute character; the default handler
    // would throw on it.
    auto text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Each launch registers the same properties again: rewriting (and syncing) the very same
    // text would change nothing.
    if (text == savedState_) return;
    auto& files = foundation::FileManager::defaultManager();
    (void)files.createDirectory(stateFile_.parent_path(), true);
    // savedState_ moves on only after a successful write, so a failed one is tried again at the
    // next save.
    if (files.write(foundation::dataFromString(text), stateFile_)) savedState_ = std::move(text);
}

void MixpanelInstance::track(std::string_view event, const Properties& properties) {
    foundation::JSONObject payload;
    {
        std::lock_guard lock(mutex_);
        if (optedOut_) return;
        // Event properties override super-properties: with plan=free registered, an event that
        // carries plan=pro is sent with pro. The merge is a copy, so the registered value stays
        // free.
        Properties merged = superProperties_;
        for (const auto& [key, value] : properties) merged[key] = value;
        // A time given by the caller is kept, which allows an event to be dated earlier.
        if (!merged.contains("time")) merged["time"] = foundation::Date::now().timeIntervalSince1970;
        // Set last, so no property passed in can replace the instance's own id.
        merged["distinct_id"] = distinctId_;
        payload.assign("event", std::string(event));
        payload.assign("properties", jsonObject(merged));
    }
    (void)outbox_->record(kVendor, "track", payload, false);
}

void MixpanelInstance::registerSuperProperties(const Properties& properties) {
    std::lock_guard lock(mutex_);
    for (const auto& [key, value] : properties) superProperties_[key] = value;
    save();
}

void MixpanelInstance::registerSuperPropertiesOnce(const Properties& properties,
                                                   std::optional<MixpanelType> defaultValue) {
    std::lock_guard lock(mutex_);
    for (const auto& [key, value] : properties) {
        auto found = superProperties_.find(key);
        // A value equal to defaultValue counts as not yet set. With the default "none", a stored
        // "none" is replaced while a stored "free" stays.
        if (found == superProperties_.end() || (defaultValue && found->second == *defaultValue))
            superProperties_[key] = value;
    }
    save();
}

void MixpanelInstance::unregisterSuperProperty(std::string_view name) {
    std::lock_guard lock(mutex_);
    superProperties_.erase(std::string(name));
    save();
}

Properties MixpanelInstance::currentSuperProperties() const {
    std::lock_guard lock(mutex_);
    return superProperties_;
}

// Switches the instance to a known id and links it to the one used before. The id is saved even
// when tracking is opted out, but the linking event is then left out.
void MixpanelInstance::identify(std::string_view distinctId, bool usePeople,
                                std::function<void()> completion) {
    {
        std::lock_guard lock(mutex_);
        if (distinctId.empty()) return;  // an empty id would merge every anonymous user into one
        const std::string previous = distinctId_;
        distinctId_ = std::string(distinctId);
        save();
        // Identifying again with the same id records nothing, so calling this at each launch adds
        // no duplicate events.
        if (!optedOut_ && previous != distinctId_) {
            foundation::JSONObject payload;
            payload.assign("event", "$identify");
            payload.assign("properties", foundation::JSONObject{{"distinct_id", distinctId_},
                                                                {"$anon_distinct_id", previous},
                                                                {"usePeople", usePeople}});
            (void)outbox_->record(kVendor, "track", payload, false);
        }
    }
    // Runs after the lock is released, so the completion may call back into this instance.
    if (completion) completion();
}

std::string MixpanelInstance::distinctId() const {
    std::lock_guard lock(mutex_);
    return distinctId_;
}

void MixpanelInstance::peopleSet(const Properties& properties) {
    foundation::JSONObject payload;
    {
        std::lock_guard lock(mutex_);
        // An empty set would only record a change that changes nothing.
        if (optedOut_ || properties.empty()) return;
        payload.assign("$distinct_id", distinctId_);
        payload.assign("$set", jsonObject(properties));
    }
    (void)outbox_->record(kVendor, "engage", payload, false);
}

// The choice is saved, so at the next launch it overrides optOutTrackingByDefault. Records already
// in the outbox are not touched.
void MixpanelInstance::optOutTracking() {
    std::lock_guard lock(mutex_);
    optedOut_ = true;
    save();
}

void MixpanelInstance::optInTracking() {
    std::lock_guard lock(mutex_);
    optedOut_ = false;
    save();
}

bool MixpanelInstance::hasOptedOutTracking() const {
    std::lock_guard lock(mutex_);
    return optedOut_;
}

void MixpanelInstance::flush() { (void)outbox_->markSent(kVendor); }

void MixpanelInstance::startFlushTimer() {
    // A second call is harmless, which matters because initialize makes one each time. An interval
    // of zero or less turns periodic flushing off.
    if (timer_ || options_.flushInterval <= 0) return;
    // The timer holds only a weak reference, so it does not keep the instance alive. This is also
    // why the constructor cannot start it: weak_from_this() is still empty there.
    std::weak_ptr<MixpanelInstance> weak = weak_from_this();
    timer_ =
        foundation::Timer::scheduledTimer(options_.flushInterval, true, [weak](foundation::Timer& timer) {
            if (auto self = weak.lock())
                self->flush();
            else
                timer.invalidate();
        });
}

namespace {

std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}

// main is also one of the instances in the map, so it has to be dropped together with them.
struct Registry {
    std::map<std::string, std::shared_ptr<MixpanelInstance>, std::less<>> instances;
    std::shared_ptr<MixpanelInstance> main;
};

// Callers must hold registryMutex().
Registry& registry() {
    static Registry value = [] {
        foundation::ProcessState::onForget([] {
            // Declared before the lock, so it is destroyed after the unlock: the instances are
            // released, and their timers stopped, without the registry mutex held.
            Registry forgotten;
            std::lock_guard lock(registryMutex());
            std::swap(forgotten, registry());
        });
        return Registry{};
    }();
    return value;
}

}  // namespace

// Returns the existing instance if the name is already registered; the new options are then
// ignored. Without an instance name the token serves as the name.
std::shared_ptr<MixpanelInstance> Mixpanel::initialize(MixpanelOptions options) {
    const std::string name = options.instanceName.value_or(options.token);
    std::shared_ptr<MixpanelInstance> instance;
    {
        std::lock_guard lock(registryMutex());
        // Creates an empty entry for a new name, which the test below then fills. If building the
        // instance throws, the entry stays null and a later call tries again.
        auto& entry = registry().instances[name];
        if (!entry) {
            // The state file is named by a digest of the name, which may be the token.
            const auto file = foundation::FileManager::defaultManager().url(
                                  foundation::SearchPathDirectory::applicationSupportDirectory) /
                              "vendors" / ("analytics-" + digest(name).substr(0, 16) + ".json");
            entry = std::make_shared<MixpanelInstance>(std::move(options), VendorOutbox::shared(), file);
        }
        instance = entry;
        // The first instance initialised becomes the main one, and later ones do not displace it.
        if (!registry().main) registry().main = instance;
    }
    instance->startFlushTimer();
    return instance;
}

// Using it before any initialize call is treated as a programming error and ends in fatalError;
// getInstance returns null for an unknown name instead.
std::shared_ptr<MixpanelInstance> Mixpanel::mainInstance() {
    std::lock_guard lock(registryMutex());
    if (!registry().main) foundation::fatalError("The analytics service was used before it was initialised.");
    return registry().main;
}

std::shared_ptr<MixpanelInstance> Mixpanel::getInstance(std::string_view name) {
    std::lock_guard lock(registryMutex());
    // Uses find because operator[] would add an empty entry for each unknown name.
    auto found = registry().instances.find(name);
    return found == registry().instances.end() ? nullptr : found->second;
}

// Drops the main instance along with the rest, so the next initialize picks a new one. Instances
// still held elsewhere live on outside the registry.
void Mixpanel::reset() {
    std::lock_guard lock(registryMutex());
    registry() = Registry{};
}

}  // namespace vendors
