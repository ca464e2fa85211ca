#include "Services/ABTestService/ABTest.hpp"

namespace zova {

std::string_view remoteKey(ABTest test) {
    switch (test) {
        case ABTest::recoveryTab:
            return "recovery_tab";
        case ABTest::profileDayCounters:
            return "profile_dayCounters";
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
