#pragma once

#include <memory>

namespace zova {

class MeditationStorage;
class NotificationsManager;
class OnboardingManager;
class MetricsManager;

// The four long-lived objects the launch sequence makes and hands from coordinator to
// coordinator. Copies share the objects; the record owns nothing else.
struct AppDependency {
    std::shared_ptr<MeditationStorage> meditationStorage;
    std::shared_ptr<NotificationsManager> notificationsManager;
    std::shared_ptr<OnboardingManager> onboardingManager;
    std::shared_ptr<MetricsManager> metrics;

    friend bool operator==(const AppDependency&, const AppDependency&) = default;
};

}  // namespace zova
