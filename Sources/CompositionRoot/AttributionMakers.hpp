#pragma once

#include <memory>

namespace zova {

class AppsFlyerService;
class DeepLinkParser;
class LinkTrackerService;

// The first-launch token sources with the app's own collaborators (for registerAppAnswers).
std::shared_ptr<AppsFlyerService> makeAppsFlyerService();
std::shared_ptr<LinkTrackerService> makeLinkTrackerService();
// A link parser whose campaign links wait for the app coordinator's start and go to the account.
std::shared_ptr<DeepLinkParser> makeDeepLinkParser();

}  // namespace zova
