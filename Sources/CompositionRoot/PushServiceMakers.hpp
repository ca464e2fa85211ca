#pragma once

#include <memory>

namespace zova {

class OneSignalService;
class TrackingDependenciesConfigurator;

// The push-service wrapper with the app's own collaborators (for registerAppAnswers): the push
// application of the running build, the signed-in user, and the account its push id goes to.
std::shared_ptr<OneSignalService> makeOneSignalService();

// The launch's tracking set-up over the shared push and attribution services; it listens to
// the application's authentication service.
std::shared_ptr<TrackingDependenciesConfigurator> makeTrackingDependenciesConfigurator();

}  // namespace zova
