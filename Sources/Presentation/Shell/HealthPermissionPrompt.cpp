/*
 * Asks for health permission by passing its two text keys and the callback to askPermission().
 */
#include "Presentation/Shell/HealthPermissionPrompt.hpp"

#include <utility>

#include "Presentation/Shell/PermissionQuestion.hpp"

namespace zova {

void askHealthPermission(std::function<void(bool)> answer) {
    askPermission("health_permission_title", "health_permission_message", std::move(answer));
}

}  // namespace zova
