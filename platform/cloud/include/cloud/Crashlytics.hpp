#pragma once

#include <cstddef>
#include <deque>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/CrashReport.hpp"
#include "cloud/ExceptionModel.hpp"
#include "foundation/CompletionHandler.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/Error.hpp"

namespace cloud {

// Crash and error reports. Errors, named exceptions and fatal signals become reports that wait
// in an outbox folder ("<folder>/pending", one JSON file each) until `sendUnsentReports` hands
// them to the back end (its table "crash_reports"); a report that cannot be sent (back end
// offline) stays for the next try, so nothing is lost. Each report carries the user id, the
// custom keys and the last breadcrumbs (at most `kMaximumBreadcrumbs`, each cut to
// `kMaximumBreadcrumbLength` bytes). User-info values and custom keys whose name names a
// secret ("token", "password", "secret", "nonce", "oobCode", "verificationCode", "authCode", in
// any case) are replaced by "<redacted>".
//
// The shared instance installs the fatal-signal handler (`CrashHandler`); a crash file of an
// earlier run becomes a pending report when the next instance starts.
class Crashlytics : public std::enable_shared_from_this<Crashlytics> {
public:
    static constexpr std::size_t kMaximumBreadcrumbs = 64;
    static constexpr std::size_t kMaximumBreadcrumbLength = 1024;
    static constexpr const char* kRedacted = "<redacted>";

    // "<Application Support>/crashlytics" over the default app's back end; installs the
    // crash handler the first time.
    static std::shared_ptr<Crashlytics> crashlytics();
    static std::shared_ptr<Crashlytics> make(std::filesystem::path folder,
                                             std::filesystem::path backendDatabase);

    void log(std::string_view message);
    void setUserID(std::optional<std::string> userID);
    void setCustomValue(std::string value, std::string key);
    void record(const foundation::Error& error, const std::map<std::string, std::string>& userInfo = {});
    void record(const ExceptionModel& exception);

    // Installs the fatal-signal handler, writing into "<folder>/crashes".
    void installCrashHandler();
    bool didCrashDuringPreviousExecution() const { return crashedBefore_; }

    std::vector<CrashReport> unsentReports() const;
    void checkForUnsentReports(foundation::CompletionHandler<void(bool)> completion);
    // Sends every pending report; the completion (main queue) gets how many were sent.
    void sendUnsentReports(
        foundation::CompletionHandler<void(std::expected<std::size_t, foundation::Error>)> completion = {});
    void deleteUnsentReports();

    std::vector<std::string> breadcrumbs() const;
    const std::filesystem::path& folder() const { return folder_; }

    // What the back end has received, oldest first (for tests and a person reading it).
    static std::expected<std::vector<CrashReport>, foundation::Error> receivedReports(
        const std::filesystem::path& backendDatabase);

    Crashlytics(std::filesystem::path folder, std::filesystem::path backendDatabase);

private:
    CrashReport makeReport(CrashReport::Kind kind) const;
    void store(const CrashReport& report) const;
    void adoptCrashFiles();
    std::expected<std::size_t, foundation::Error> sendPending();

    std::filesystem::path folder_;
    std::filesystem::path backendDatabase_;
    std::string appVersion_;
    std::shared_ptr<foundation::DispatchQueue> queue_;
    mutable std::mutex mutex_;
    std::deque<std::string> breadcrumbs_;
    std::optional<std::string> userID_;
    std::map<std::string, std::string> customKeys_;
    bool crashedBefore_ = false;
};

}  // namespace cloud
