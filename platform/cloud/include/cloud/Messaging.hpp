#pragma once

#include <cstddef>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/Data.hpp"
#include "foundation/Error.hpp"
#include "foundation/JSONValue.hpp"

namespace foundation {
class Timer;
}

namespace cloud {

// Push messaging. Payloads arrive as JSON files in the drop folder "<data root>/push-inbox"
// (a person, a test or `zova --push FILE`, through `enqueue`, puts them there); the app
// delivers each one once to the message handler on the main thread and removes it. A file that
// is not a JSON object of at most `kMaximumPayloadSize` bytes is moved to "rejected" beside
// the inbox and never delivered; only regular files are read (a link is rejected).
class Messaging : public std::enable_shared_from_this<Messaging> {
public:
    static constexpr std::size_t kMaximumPayloadSize = 4096;
    static constexpr const char* kErrorDomain = "cloud.messaging";
    enum class ErrorCode { invalidPayload = 1, storage = 2 };

    using MessageHandler = std::function<void(const foundation::JSONObject& payload)>;

    static std::shared_ptr<Messaging> messaging();
    static std::shared_ptr<Messaging> make(std::filesystem::path inbox);
    static std::filesystem::path defaultInbox();

    // Checks a payload file and copies it into `inbox` (default: this data root's) so the
    // running app delivers it. The copy's path, or why the file was refused.
    static std::expected<std::filesystem::path, foundation::Error> enqueue(
        const std::filesystem::path& file, std::optional<std::filesystem::path> inbox = std::nullopt);

    void setMessageHandler(MessageHandler handler);
    // Delivers what waits in the inbox now (on the main thread); how many were delivered.
    std::size_t deliverPendingMessages();
    // Looks at the inbox every `interval` seconds on the main run loop until stopped.
    void startWatching(double interval = 1.0);
    void stopWatching();

    // The registration token of this installation (made once, kept readable only by the user).
    std::expected<std::string, foundation::Error> fcmToken();
    void setAPNSToken(foundation::Data token);
    std::optional<foundation::Data> apnsToken() const;

    const std::filesystem::path& inbox() const { return inbox_; }

    explicit Messaging(std::filesystem::path inbox) : inbox_(std::move(inbox)) {}
    ~Messaging();

private:
    std::filesystem::path inbox_;
    mutable std::mutex mutex_;
    MessageHandler handler_;
    std::shared_ptr<foundation::Timer> timer_;
    std::optional<foundation::Data> apnsToken_;
};

}  // namespace cloud
