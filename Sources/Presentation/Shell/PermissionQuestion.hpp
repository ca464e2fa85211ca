#pragma once

#include <functional>
#include <string_view>

namespace zova {

// Asks the person for a platform permission in the app's own words: an alert over the top-most
// screen with Allow (preferred) and Don't Allow, answered once by the choice. Without a screen
// to ask on (a run without a window) the answer is no at once.
void askPermission(std::string_view titleKey, std::string_view messageKey, std::function<void(bool)> answer);

}  // namespace zova
