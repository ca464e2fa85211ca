#pragma once

#include <memory>

namespace zova {

class AppsFlyerService;
class LinkTrackerService;

// The first-launch token sources with the app's own collaborators (for registerAppAnswers).
std::shared_ptr<AppsFlyerService> makeAppsFlyerService();
std::shared_ptr<LinkTrackerService> makeLinkTrackerService();

}  // namespace zova
