#pragma once

#include <functional>
#include <optional>

#include "Core/Locator/LocatorEntry.hpp"
#include "cloud/AuthCredential.hpp"
#include "cloud/AuthDataResult.hpp"
#include "foundation/Error.hpp"

namespace zova {

// Moves an anonymous user's data into the account they sign in to.
class IDataMigrationService {
public:
    using Completion =
        std::function<void(std::optional<cloud::AuthDataResult>, std::optional<foundation::Error>)>;
    virtual ~IDataMigrationService() = default;
    // Signs the current anonymous user in with `credential` and asks the back end to merge the
    // anonymous user's data into the account. The completion runs on the main thread.
    virtual void migrate(const cloud::AuthCredential& credential, Completion completion) = 0;
};

template <>
struct LocatorEntry<IDataMigrationService> {
    static constexpr std::string_view name = "IDataMigrationService";
};

}  // namespace zova
