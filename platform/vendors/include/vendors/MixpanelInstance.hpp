#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/JSONValue.hpp"
#include "vendors/MixpanelOptions.hpp"
#include "vendors/MixpanelType.hpp"

namespace foundation {
class Timer;
}

namespace vendors {

class VendorOutbox;

// One analytics project. Events and profile updates are queued in the outbox (vendor
// "analytics", kinds "track" and "engage") and count as sent at each flush: every
// `flushInterval` seconds on the main run loop, or when asked. An event carries the super
// properties (the event's own properties win), "distinct_id" and "time" (seconds, unless the
// event gives its own "time"). Super properties and the distinct id persist across launches
// ("<Application Support>/vendors/analytics-<instance>.json"). Nothing is recorded while
// opted out. The project token is never written to the outbox.
class MixpanelInstance : public std::enable_shared_from_this<MixpanelInstance> {
public:
    MixpanelInstance(MixpanelOptions options, std::shared_ptr<VendorOutbox> outbox,
                     std::filesystem::path stateFile);
    ~MixpanelInstance();

    const MixpanelOptions& options() const { return options_; }
    void track(std::string_view event, const Properties& properties = {});
    void registerSuperProperties(const Properties& properties);
    // Registers only the names that are not registered yet (or that hold `defaultValue`).
    void registerSuperPropertiesOnce(const Properties& properties,
                                     std::optional<MixpanelType> defaultValue = std::nullopt);
    void unregisterSuperProperty(std::string_view name);
    Properties currentSuperProperties() const;

    void identify(std::string_view distinctId, bool usePeople = true, std::function<void()> completion = {});
    std::string distinctId() const;
    // People (profile) properties of the identified user.
    void peopleSet(const Properties& properties);
    // The same as the SDK spells it: `instance->people().set({...})`.
    class People {
    public:
        explicit People(MixpanelInstance& owner) : owner_(owner) {}
        void set(const Properties& properties) { owner_.peopleSet(properties); }

    private:
        MixpanelInstance& owner_;
    };
    People people() { return People(*this); }

    void optOutTracking();
    void optInTracking();
    bool hasOptedOutTracking() const;

    // Marks every queued row sent.
    void flush();

    // Starts the flush timer (the analytics service does it at initialisation).
    void startFlushTimer();

private:
    void load();
    void save() const;

    MixpanelOptions options_;
    std::shared_ptr<VendorOutbox> outbox_;
    std::filesystem::path stateFile_;
    mutable std::mutex mutex_;
    Properties superProperties_;
    std::string distinctId_;
    std::string anonymousId_;
    bool optedOut_ = false;
    // The state file's text as last read or written, so an unchanged state is not written again.
    mutable std::string savedState_;
    std::shared_ptr<foundation::Timer> timer_;
};

// The analytics service's entry: initialise one instance per token and get it back later.
struct Mixpanel {
    static std::shared_ptr<MixpanelInstance> initialize(MixpanelOptions options);
    // The instance made first; fatal before any initialisation (a programming error).
    static std::shared_ptr<MixpanelInstance> mainInstance();
    static std::shared_ptr<MixpanelInstance> getInstance(std::string_view name);
    // Forgets the instances (tests: a new launch).
    static void reset();
};

}  // namespace vendors
