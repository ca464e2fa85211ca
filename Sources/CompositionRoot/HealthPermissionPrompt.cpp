#include "CompositionRoot/HealthPermissionPrompt.hpp"

#include "Presentation/Shell/PermissionQuestion.hpp"
#include "health/HKHealthStore.hpp"

namespace zova {

void installHealthPermissionPrompt() {
    health::HKHealthStore::setPrompter([](std::function<void(bool)> answer) {
        askPermission("health_permission_title", "health_permission_message", std::move(answer));
    });
}

}  // namespace zova
