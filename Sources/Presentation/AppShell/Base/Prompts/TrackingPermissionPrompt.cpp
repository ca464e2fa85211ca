/*
 * Puts the tracking question through the shared permission alert with button texts of its own.
 */
#include "Presentation/AppShell/Base/Prompts/TrackingPermissionPrompt.hpp"

#include <utility>

#include "Presentation/AppShell/Base/Prompts/PermissionQuestion.hpp"

namespace zova {

void askTrackingPermission(std::function<void(bool)> answer) {
    // None of the struct's defaults applies here. With allowPreferred false, askPermission skips
    // setPreferredAction.
    askPermission(PermissionQuestionTexts{.titleKey = "tracking_permission_title",
                                          .messageKey = "tracking_permission_message",
                                          .allowKey = "tracking_permission_allow",
                                          .denyKey = "tracking_permission_deny",
                                          .allowPreferred = false},
                  std::move(answer));
}

}  // namespace zova
