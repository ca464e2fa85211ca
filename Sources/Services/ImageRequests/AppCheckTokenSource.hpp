#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/CompletionHandler.hpp"

namespace zova {

// Where image requests get their app-attestation token. Answers on the main thread, with the
// token or nothing when none can be had. The token is a secret: never log it.
class AppCheckTokenSource {
public:
    using Completion = foundation::CompletionHandler<void(std::optional<std::string>)>;

    virtual ~AppCheckTokenSource() = default;
    virtual void token(Completion completion) = 0;

    // The cloud back end's attestation service, without forcing a refresh.
    static std::shared_ptr<AppCheckTokenSource> cloud();
};

}  // namespace zova
