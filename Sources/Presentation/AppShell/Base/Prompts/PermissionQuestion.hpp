#pragma once

#include <functional>
#include <string_view>

namespace zova {

// The words of a permission question, as text keys.
struct PermissionQuestionTexts {
    std::string_view titleKey;
    std::string_view messageKey;
    std::string_view allowKey = "notifications_permission_allow";
    std::string_view denyKey = "notifications_permission_deny";
    // Whether Allow is the preferred (bold) button; a question that should not lean either
    // way shows both alike.
    bool allowPreferred = true;
};

// Asks the person for a platform permission in the app's own words: an alert over the top-most
// screen with Allow and a refusal (the cancel button), answered once by the choice. Without a
// screen to ask on (a run without a window) the answer is no at once.
void askPermission(const PermissionQuestionTexts& texts, std::function<void(bool)> answer);
void askPermission(std::string_view titleKey, std::string_view messageKey, std::function<void(bool)> answer);

}  // namespace zova
