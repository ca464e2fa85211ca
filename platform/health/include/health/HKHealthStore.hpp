#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Date.hpp"
#include "foundation/Error.hpp"

namespace health {

// The one kind of health data the app writes.
enum class HKCategoryTypeIdentifier { mindfulSession };

enum class HKAuthorizationStatus { notDetermined, sharingDenied, sharingAuthorized };

// A category sample: a value over a stretch of time, from a named source.
struct HKCategorySample {
    HKCategoryTypeIdentifier type = HKCategoryTypeIdentifier::mindfulSession;
    int value = 0;  // for mindful sessions always 0 ("not applicable")
    foundation::Date startDate;
    foundation::Date endDate;
    std::string sourceName;

    friend bool operator==(const HKCategorySample&, const HKCategorySample&) = default;
};

// The device's health store. On the desktop it keeps mindful sessions in
// "<data root>/Health/mindful-sessions.json" (written to a temporary file and renamed). Whether
// the device has health data at all is the standard user-defaults key "HealthDataAvailable"
// (true when absent); the person's answer to sharing mindful sessions is the key
// "HealthMindfulSessionAuthorization" ("notDetermined", "sharingDenied", "sharingAuthorized"),
// so it survives restarts and a person can change it, as in the system's settings. The question
// itself goes to a prompter the app installs; without one the answer is denied.
// Safe from any thread; completions run on the store's own queue.
class HKHealthStore {
public:
    static constexpr std::string_view kAvailableKey = "HealthDataAvailable";
    static constexpr std::string_view kAuthorizationKey = "HealthMindfulSessionAuthorization";

    using Completion = std::function<void(bool success, std::optional<foundation::Error> error)>;
    // The app's question to the person: calls back with true (allow writing) or false.
    using Prompter = std::function<void(std::function<void(bool allowed)> answer)>;

    static bool isHealthDataAvailable();
    static void setPrompter(Prompter prompter);

    HKAuthorizationStatus authorizationStatus(HKCategoryTypeIdentifier type) const;
    // Asks once for the types to share: an answered question completes at once. `success`
    // says the request could be made, not what the person answered (read the status for that).
    void requestAuthorization(std::vector<HKCategoryTypeIdentifier> toShare, Completion completion) const;
    // Fails when health data is not available or sharing the type is not authorised.
    void save(const HKCategorySample& sample, Completion completion) const;
    // Every saved sample of the type, oldest first (a file that cannot be read gives none and is
    // set aside on the next save, never overwritten).
    std::vector<HKCategorySample> samples(HKCategoryTypeIdentifier type) const;

    static std::string_view name(HKAuthorizationStatus status);
    static std::optional<HKAuthorizationStatus> statusNamed(std::string_view name);
};

}  // namespace health
