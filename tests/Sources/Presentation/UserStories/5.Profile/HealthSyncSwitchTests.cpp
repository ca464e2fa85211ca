// The profile's health-store switch: what is stored, when the health store is asked, and when
// the list is rebuilt.
#include <gtest/gtest.h>

#include "Core/Settings/UserSettingsKey.hpp"
#include "Presentation/UserStories/5.Profile/Presenter/HealthSyncSwitch.hpp"

namespace {

using zova::HealthSyncSwitch;
using Status = zova::IHealthStore::AuthorizationStatus;

// A health store whose permission status is set by each case. Its completions run inside the call,
// so nothing is left pending.
struct Store final : zova::IHealthStore {
    Status status = Status::notDetermined;
    bool isHealthDataAvailable() const override { return true; }
    Status mindfulSessionAuthorizationStatus() const override { return status; }
    void save(const zova::MindfulSessionSample&, SaveCompletion completion) override { completion({}); }
    void requestAuthorization(std::function<void()> completion) override { completion(); }
};

// Answers a permission request at once with the value of grants and counts the requests. A case
// that expects no request can therefore set grants to anything without changing its outcome.
struct HealthKit final : zova::IHealthKitService {
    bool grants = false;
    int requests = 0;
    void saveMindfulSession(zova::MindfulSessionSample, Completion) override {}
    void requestAuthorization(std::function<void(bool)> completion) override {
        ++requests;
        completion(grants);
    }
};

TEST(HealthSyncSwitch, StoresWhatTheSwitchAndTheHealthStoreSay) {
    struct Case {
        const char* name;
        bool isOn;
        Status status;
        // None means that the setting has no value before the switch is touched, which is a
        // different start from a stored false.
        std::optional<bool> stored;
        bool grants;
        std::optional<bool> expected;  // what is stored afterwards
        int requests;
        int reloads;
    };
    // Switching off stores false without asking. Switching on while the status is notDetermined
    // asks and stores the answer, whatever was stored before. Once the status is known nothing is
    // asked: a stored value is inverted, so true becomes false even though the switch was turned
    // on. With nothing stored, an authorized status stores true, and a denied one stores nothing
    // and rebuilds nothing.
    const std::vector<Case> cases{
        {"switched off", false, Status::sharingAuthorized, true, false, false, 0, 1},
        {"first time, allowed", true, Status::notDetermined, std::nullopt, true, true, 1, 1},
        {"first time, refused", true, Status::notDetermined, std::nullopt, false, false, 1, 1},
        {"asked before, stored on: flips", true, Status::sharingAuthorized, true, false, false, 0, 1},
        {"asked before, stored off: flips", true, Status::sharingDenied, false, false, true, 0, 1},
        {"asked before, nothing stored, allowed", true, Status::sharingAuthorized, std::nullopt, false, true,
         0, 1},
        {"asked before, nothing stored, denied", true, Status::sharingDenied, std::nullopt, false,
         std::nullopt, 0, 0},
        // The rest of the stored x status x switch grid.
        {"switched off, nothing stored, not asked", false, Status::notDetermined, std::nullopt, true, false,
         0, 1},
        {"switched off, stored off, denied", false, Status::sharingDenied, false, false, false, 0, 1},
        {"not asked yet, stored off: asks, allowed", true, Status::notDetermined, false, true, true, 1, 1},
        {"not asked yet, stored on: asks, refused", true, Status::notDetermined, true, false, false, 1, 1},
        {"denied, stored on: flips", true, Status::sharingDenied, true, false, false, 0, 1},
        {"allowed, stored off: flips", true, Status::sharingAuthorized, false, false, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = std::make_shared<zova::UserSettings>();
        // Passing none keeps the key without a value, so the case starts as a user who never
        // touched the switch.
        settings->set(c.stored ? std::optional(foundation::PropertyList(*c.stored)) : std::nullopt,
                      zova::UserSettingsKey::isHealthKitSyncEnabled);
        auto store = std::make_shared<Store>();
        store->status = c.status;
        auto healthKit = std::make_shared<HealthKit>();
        healthKit->grants = c.grants;
        int reloads = 0;
        // Two records are needed: loaderUp tells whether the loader was taken down again, and
        // loaderShown whether it was ever put up.
        bool loaderUp = false;
        int loaderShown = 0;
        // The three callbacks show the loader, hide it and reload the list. They hold references
        // to this iteration's locals, so they must not be called after the iteration ends.
        auto health = HealthSyncSwitch::make({store, healthKit, settings,
                                              [&] {
                                                  loaderUp = true;
                                                  ++loaderShown;
                                              },
                                              [&] { loaderUp = false; }, [&] { ++reloads; }});
        // The fakes answer within this call, so the checks below can follow directly without
        // turning a run loop.
        health->didSwitch(c.isOn);
        EXPECT_EQ(settings->isHealthKitSyncEnabled(), c.expected);
        EXPECT_EQ(healthKit->requests, c.requests);
        EXPECT_EQ(loaderShown, c.requests) << "the loader is up while the health store asks";
        // This also holds when the loader was never shown, so it proves something only together
        // with the count above.
        EXPECT_FALSE(loaderUp);
        EXPECT_EQ(reloads, c.reloads);
    }
}

}  // namespace
