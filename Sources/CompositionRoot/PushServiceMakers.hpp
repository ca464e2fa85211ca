#pragma once

#include <memory>

namespace zova {

class OneSignalService;

// The push-service wrapper with the app's own collaborators (for registerAppAnswers): the push
// application of the running build, the signed-in user, and the account its push id goes to.
std::shared_ptr<OneSignalService> makeOneSignalService();

}  // namespace zova
