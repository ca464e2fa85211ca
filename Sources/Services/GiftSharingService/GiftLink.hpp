#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/URL.hpp"

namespace zova {

// The personal gift link a user sends to friends: "https://" + the product's web host + "/gp/" +
// the user's id, and nothing else about the user.
struct GiftLink {
    enum class Error {
        // The host setting is not a plain host name, so no link can be formed.
        invalidHost,
        // Nobody is signed in, or the id would not stay one path component.
        noUser,
    };
    static constexpr std::string_view path = "/gp/";

    static std::expected<foundation::URL, Error> make(std::string_view webHost,
                                                      const std::optional<std::string>& userID);
};

}  // namespace zova
