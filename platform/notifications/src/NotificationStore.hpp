#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Date.hpp"
#include "notifications/UNNotificationRequest.hpp"

namespace notifications {

// A pending request with the moment it fires next.
struct PendingRequest {
    UNNotificationRequest request;
    foundation::Date fireDate;
};

// Everything the centre keeps between runs.
struct StoreContents {
    std::vector<PendingRequest> pending;    // soonest first
    std::vector<UNNotification> delivered;  // oldest first
    int badge = 0;
    // Identifiers of notices clicked while no app was there to hear of it.
    std::vector<std::string> taps;
};

// The centre's file: "<folder>/store.json", read and written whole under an advisory lock on
// "<folder>/store.lock", so the app and the notification agent never interleave. An unreadable
// file is kept aside as "store.json.unreadable" and reads as empty.
class NotificationStore {
public:
    static constexpr std::size_t kMaximumDelivered = 100;

    explicit NotificationStore(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    StoreContents read() const;
    // Runs `change` on the contents under the lock and writes them back when it returns true.
    bool update(const std::function<bool(StoreContents&)>& change);

private:
    StoreContents readUnlocked() const;
    bool writeUnlocked(const StoreContents& contents) const;

    std::filesystem::path folder_;
};

// The JSON form of the store's values (also the agent's and tests' view of a request).
foundation::JSONValue encodeRequest(const UNNotificationRequest& request);
std::optional<UNNotificationRequest> decodeRequest(const foundation::JSONValue& value);

}  // namespace notifications
