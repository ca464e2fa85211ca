/*
 * Puts the health question through the shared permission alert with its default button texts and
 * Allow preferred.
 */
#include "Presentation/AppShell/Base/Prompts/HealthPermissionPrompt.hpp"

#include <utility>

#include "Presentation/AppShell/Base/Prompts/PermissionQuestion.hpp"

namespace zova {

void askHealthPermission(std::function<void(bool)> answer) {
    askPermission("health_permission_title", "health_permission_message", std::move(answer));
}

}  // namespace zova
