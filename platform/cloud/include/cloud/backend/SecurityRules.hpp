#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cloud/Value.hpp"
#include "cloud/backend/QuerySpec.hpp"
#include "foundation/Error.hpp"

namespace cloud::backend {

// Who asks the server: a signed-in user, nobody, or the back end itself (its own functions).
struct Caller {
    std::optional<std::string> uid;
    bool admin = false;

    static Caller user(std::string uid) { return Caller{std::move(uid), false}; }
    static Caller backend() { return Caller{std::nullopt, true}; }
    friend bool operator==(const Caller&, const Caller&) = default;
};

// The server's ownership rules. Nothing is allowed without a signed-in user. A user reads and
// writes everything under "users/{own id}"; a record of the shared "moods" collection only
// when its "authUID" field is the caller (before and after a write); the shared documents
// under "var" are readable by every signed-in user and written only by the back end. Every
// other path is closed. A query must ask only for what the caller may read (a moods query
// filters "authUID" == the caller), else the whole query is refused, as rules are not filters.
struct SecurityRules {
    static constexpr std::string_view kOwnerField = "authUID";

    static std::optional<foundation::Error> checkRead(const Caller& caller, std::string_view path,
                                                      const std::optional<DocumentData>& stored);
    static std::optional<foundation::Error> checkWrite(const Caller& caller, std::string_view path,
                                                       const std::optional<DocumentData>& stored,
                                                       const std::optional<DocumentData>& result);
    static std::optional<foundation::Error> checkQuery(const Caller& caller, const QuerySpec& query);
};

}  // namespace cloud::backend
