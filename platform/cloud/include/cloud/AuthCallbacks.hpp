#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/ActionCodeInfo.hpp"
#include "cloud/AuthDataResult.hpp"
#include "cloud/AuthTokenResult.hpp"
#include "foundation/Error.hpp"

namespace cloud {

class User;

// Completions of the authentication service; each runs once, on the main queue.
using AuthDataResultCallback =
    std::move_only_function<void(std::expected<AuthDataResult, foundation::Error>)>;
using AuthErrorCallback = std::move_only_function<void(std::optional<foundation::Error>)>;
using AuthUserCallback =
    std::move_only_function<void(std::expected<std::shared_ptr<User>, foundation::Error>)>;
using AuthStringCallback = std::move_only_function<void(std::expected<std::string, foundation::Error>)>;
using AuthStringsCallback =
    std::move_only_function<void(std::expected<std::vector<std::string>, foundation::Error>)>;
using AuthTokenCallback = std::move_only_function<void(std::expected<AuthTokenResult, foundation::Error>)>;
using ActionCodeInfoCallback =
    std::move_only_function<void(std::expected<ActionCodeInfo, foundation::Error>)>;

}  // namespace cloud
