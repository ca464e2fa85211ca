/*
 * Names one callback type for each shape of authentication answer. Most take a std::expected,
 * which holds either the value or the error. AuthErrorCallback takes an optional error instead, so
 * the test flips: a filled optional there means failure.
 */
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
#include "foundation/CompletionHandler.hpp"
#include "foundation/Error.hpp"

namespace cloud {

// A declaration is enough because the aliases only name shared_ptr<User>; code that calls into the
// user it receives needs the full class.
class User;

// Completions of the authentication service; each runs once, on the main queue.
using AuthDataResultCallback =
    foundation::CompletionHandler<void(std::expected<AuthDataResult, foundation::Error>)>;
using AuthErrorCallback = foundation::CompletionHandler<void(std::optional<foundation::Error>)>;
using AuthUserCallback =
    foundation::CompletionHandler<void(std::expected<std::shared_ptr<User>, foundation::Error>)>;
using AuthStringCallback = foundation::CompletionHandler<void(std::expected<std::string, foundation::Error>)>;
using AuthStringsCallback =
    foundation::CompletionHandler<void(std::expected<std::vector<std::string>, foundation::Error>)>;
using AuthTokenCallback =
    foundation::CompletionHandler<void(std::expected<AuthTokenResult, foundation::Error>)>;
using ActionCodeInfoCallback =
    foundation::CompletionHandler<void(std::expected<ActionCodeInfo, foundation::Error>)>;

}  // namespace cloud
