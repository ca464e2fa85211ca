/*
 * Picks presets from a fixed table by a comma-separated list of names and answers questions about
 * the picked set. The `active` without parameters gathers the receipt check and the environment
 * text and hands them to the other overload, which decides from its arguments and the table alone.
 */
#include "Core/Settings/DebugScenario.hpp"

#include <algorithm>
#include <cstdlib>

#include "Core/Settings/AppConfiguration.hpp"

namespace zova {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    const auto end = text.find_last_not_of(' ');
    return text.substr(start, end - start + 1);
}

// The parts are views into `names`, so its text must outlive them.
std::vector<std::string_view> split(std::string_view names) {
    std::vector<std::string_view> parts;
    while (!names.empty()) {
        const auto comma = names.find(',');
        if (const auto part = trimmed(names.substr(0, comma)); !part.empty()) parts.push_back(part);
        // Without this exit the last part would loop for ever: `npos + 1` wraps to 0 and nothing
        // would be removed.
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
    }
    return parts;
}

}  // namespace

const std::vector<DebugScenario>& DebugScenario::registered() {
    static const std::vector<DebugScenario> scenarios = {
        {"onboardingStart", Kind::onboarding, "start", false},
        {"onboardingNotifications", Kind::onboarding, "notifications", false},
        {"onboardingAccount", Kind::onboarding, "account", false},
        {"bannerStaysUp", Kind::banner, std::nullopt, true},
    };
    return scenarios;
}

std::vector<DebugScenario> DebugScenario::active(bool isTestInstall, std::string_view names) {
    std::vector<DebugScenario> chosen;
    if (!isTestInstall) return chosen;
    const auto wanted = split(names);
    // Walking the table rather than the wanted names fixes the order and drops repeats:
    // "onboardingAccount,onboardingStart" gives the start scenario first, so `firstOnboardingPage`
    // answers "start".
    for (const auto& scenario : registered())
        if (std::ranges::find(wanted, std::string_view(scenario.name)) != wanted.end())
            chosen.push_back(scenario);
    return chosen;
}

std::vector<DebugScenario> DebugScenario::active() {
    const char* names = std::getenv("ZOVA_DEBUG_SCENARIOS");
    // `getenv` gives null for an unset variable, and a `string_view` must not be built from null.
    return active(AppConfiguration::isSandboxReceipt(), names ? names : "");
}

std::optional<std::string> DebugScenario::firstOnboardingPage(const std::vector<DebugScenario>& scenarios) {
    for (const auto& scenario : scenarios)
        if (scenario.kind == Kind::onboarding && scenario.onboardingPage) return scenario.onboardingPage;
    return std::nullopt;
}

bool DebugScenario::longBannerCountdownActive(const std::vector<DebugScenario>& scenarios) {
    return std::ranges::any_of(scenarios, &DebugScenario::longBannerCountdown);
}

}  // namespace zova
