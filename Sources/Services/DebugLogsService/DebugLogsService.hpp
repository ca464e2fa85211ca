#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Services/DebugLogsService/IDebugLogsService.hpp"

namespace foundation {
class DispatchQueue;
class DateFormatter;
}  // namespace foundation

namespace zova {

class UserSettings;

// Keeps the debug log as one text under "debugLogs" in the standard suite. Entries are built on
// the caller's thread and appended in call order on the serial queue
// "com.zovahome.debugLogsQueue"; reads go through the same queue.
class DebugLogsService final : public IDebugLogsService,
                               public std::enable_shared_from_this<DebugLogsService> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    // Where each entry also goes: the crash reports' breadcrumbs. Called on the log's queue.
    using BreadcrumbSink = std::function<void(const std::string& entry)>;
    // Where traces are echoed, on the caller's thread (standard error when the app runs
    // verbose); none keeps them quiet.
    using TraceEcho = std::function<void(std::string_view line)>;

    // Every member starts empty, so a caller names only what it gives.
    struct Dependencies {
        BreadcrumbSink breadcrumbs{};
        TraceEcho echo{};
        // Where the log is kept; required.
        std::shared_ptr<UserSettings> userSettings{};
    };

    static constexpr std::string_view queueLabel = "com.zovahome.debugLogsQueue";

    // Makes the service and logs the header of a new session.
    static std::shared_ptr<DebugLogsService> make(Dependencies dependencies);

    DebugLogsService(Passkey, Dependencies dependencies);
    ~DebugLogsService() override;

    // An entry whose service is gone by the time the queue reaches it is not written.
    void log(std::string_view message, std::optional<DebugLogKind> kind = std::nullopt) override;
    std::string logs() const override;
    void trace(std::string_view line) override;

private:
    const foundation::DateFormatter& dateFormatter();
    const UserSettings& userSettings() const;

    BreadcrumbSink breadcrumbs_;
    TraceEcho echo_;
    std::shared_ptr<foundation::DispatchQueue> debugLogsQueue_;
    std::unique_ptr<foundation::DateFormatter> dateFormatter_;
    std::shared_ptr<UserSettings> userSettings_;
};

}  // namespace zova
