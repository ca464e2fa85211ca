#include "CompositionRoot/TrackingPermissionPrompt.hpp"

#include "Presentation/Shell/PermissionQuestion.hpp"
#include "tracking/ATTrackingManager.hpp"

namespace zova {

void installTrackingPermissionPrompt() {
    tracking::ATTrackingManager::setPrompter([](std::function<void(bool)> answer) {
        askPermission(PermissionQuestionTexts{.titleKey = "tracking_permission_title",
                                              .messageKey = "tracking_permission_message",
                                              .allowKey = "tracking_permission_allow",
                                              .denyKey = "tracking_permission_deny",
                                              .allowPreferred = false},
                      std::move(answer));
    });
}

}  // namespace zova
