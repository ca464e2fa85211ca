#pragma once

#include <functional>

namespace zova {

// The app's tracking question: an alert over the top-most screen in the words the app declares
// for it, with "Allow" (not made the preferred answer) and "Ask App Not to Track" (the cancel
// button). Without a screen to ask on the answer is no: the person is not tracked.
void askTrackingPermission(std::function<void(bool)> answer);

}  // namespace zova
