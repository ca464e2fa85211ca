#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/DebugLogsService/DebugLogKind.hpp"

namespace zova {

// The rolling, human-readable log of what the app did, for support and diagnosis. Each entry
// also goes to the crash reports as a breadcrumb.
//
// Never pass a token, password, verification code or any other secret: the log is attached to
// support messages as it is. Name a user by id only.
class IDebugLogsService {
public:
    virtual ~IDebugLogsService() = default;

    // Appends `message` as one entry, after every entry logged before it.
    virtual void log(std::string_view message, std::optional<DebugLogKind> kind = std::nullopt) = 0;
    // The whole stored log, including every entry logged before the call; empty when none.
    virtual std::string logs() const = 0;
};

template <>
struct LocatorEntry<IDebugLogsService> {
    static constexpr std::string_view name = "IDebugLogsService";
};

}  // namespace zova
