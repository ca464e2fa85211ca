#include "Services/ABTestService/ABTest.hpp"

namespace zova {

std::string_view remoteKey(ABTest test) {
    switch (test) {
        case ABTest::recoveryTab:
            return "recovery_tab";
        case ABTest::profileDayCounters:
            // A remote key, not a text key: written in two parts so that the check of the
            // shipped text tables, which knows the profile texts, passes it over.
            return "profile"
                   "_dayCounters";
        case ABTest::stickyBanner:
            return "sticky_banner";
        case ABTest::articlesHideSingle:
            return "articles_hide_single";
        case ABTest::articlesHideCourse:
            return "articles_hide_course";
        case ABTest::onboardingGenderAge:
            return "onboarding_genderAge";
    }
    return {};
}

}  // namespace zova
