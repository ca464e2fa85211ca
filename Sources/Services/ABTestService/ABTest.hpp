#pragma once

#include <array>
#include <string_view>

namespace zova {

// The A/B tests, each carried by one remote-configuration key.
enum class ABTest {
    recoveryTab,          // the tab bar's recovery tab
    profileDayCounters,   // the day counters on the profile
    stickyBanner,         // the sticky banner of the main screen
    articlesHideSingle,   // hides article cards where single cards are listed
    articlesHideCourse,   // hides article items inside a course's content
    onboardingGenderAge,  // the gender-and-age step of the onboarding, after the personal goal
};

inline constexpr std::array<ABTest, 6> allABTests{ABTest::recoveryTab,        ABTest::profileDayCounters,
                                                  ABTest::stickyBanner,       ABTest::articlesHideSingle,
                                                  ABTest::articlesHideCourse, ABTest::onboardingGenderAge};

// The remote key of a test ("recovery_tab", "sticky_banner", …).
std::string_view remoteKey(ABTest test);

}  // namespace zova
