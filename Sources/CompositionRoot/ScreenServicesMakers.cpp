#include "CompositionRoot/ScreenServicesMakers.hpp"

#include "Core/Locator/Locator.hpp"
#include "Services/AuthServiceContract/IUserAccountService.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"

namespace zova {
namespace {

// The locator's answer, or none where nothing answers (a screen made in a test).
template <class Service>
std::shared_ptr<Service> registeredAnswer() {
    auto& locator = Locator::shared();
    return locator.isRegistered<Service>() ? locator.resolve<Service>() : nullptr;
}

}  // namespace

ScreenServices makeScreenServices() {
    return {.accountService = registeredAnswer<IUserAccountService>,
            .debugLogs = registeredAnswer<IDebugLogsService>()};
}

}  // namespace zova
