#pragma once

#include <functional>
#include <memory>

namespace zova {

class IDebugLogsService;
class IUserAccountService;

// What the composition root hands every screen's base, beside the screen's own dependencies.
// A screen made without them (in a test) writes no pending timestamp and no release line.
struct ScreenServices {
    // The account service that writes the user's pending timestamp on an appearance. Asked for
    // only while a write is pending, so making a screen does not make the account service.
    std::function<std::shared_ptr<IUserAccountService>()> accountService = nullptr;
    // Where the screen's hosted declarative screens write their release line.
    std::shared_ptr<IDebugLogsService> debugLogs = nullptr;
};

}  // namespace zova
