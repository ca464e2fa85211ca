#include "CompositionRoot/HealthPermissionPrompt.hpp"

#include "Presentation/Shell/HealthPermissionPrompt.hpp"
#include "health/HKHealthStore.hpp"

namespace zova {

void installHealthPermissionPrompt() { health::HKHealthStore::setPrompter(askHealthPermission); }

}  // namespace zova
