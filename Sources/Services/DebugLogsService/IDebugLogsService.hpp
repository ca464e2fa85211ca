#pragma once

#include <memory>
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
    // A developer's trace (the players' progress, the sound device's messages, a view's
    // layout): never kept in the stored log, which goes to support and would grow without end
    // at several lines a second; echoed on standard error only when the app runs verbose.
    virtual void trace(std::string_view line) { static_cast<void>(line); }
};

// Hands `line` to `logs` as a trace; without a log it goes nowhere.
inline void trace(const std::shared_ptr<IDebugLogsService>& logs, std::string_view line) {
    if (logs) logs->trace(line);
}

template <>
struct LocatorEntry<IDebugLogsService> {
    static constexpr std::string_view name = "IDebugLogsService";
};

}  // namespace zova
