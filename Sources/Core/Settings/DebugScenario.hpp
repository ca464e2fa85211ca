#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zova {

// A developer's preset for a test install: where the onboarding begins, or a banner that stays
// up. Test installs only (a sandbox receipt); ordinary installs never have an active scenario.
struct DebugScenario {
    enum class Kind { onboarding, banner };

    std::string name;
    Kind kind = Kind::onboarding;
    // For the onboarding kind: the raw value of the page the onboarding begins with.
    std::optional<std::string> onboardingPage;
    // For the banner kind: the banner's countdown lasts 10,000 seconds.
    bool longBannerCountdown = false;

    // Every scenario there is, in registration order.
    static const std::vector<DebugScenario>& registered();
    // The registered scenarios named in `names` (separated by commas, spaces ignored), in
    // registration order; unknown names are left out. None unless `isTestInstall`.
    static std::vector<DebugScenario> active(bool isTestInstall, std::string_view names);
    // The scenarios named by the environment variable ZOVA_DEBUG_SCENARIOS in a test install.
    static std::vector<DebugScenario> active();

    // The page named by the first active scenario of the onboarding kind.
    static std::optional<std::string> firstOnboardingPage(const std::vector<DebugScenario>& scenarios);
    // Whether an active scenario keeps banners up.
    static bool longBannerCountdownActive(const std::vector<DebugScenario>& scenarios);
};

}  // namespace zova
