#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "vendors/MixpanelType.hpp"

namespace vendors {

class VendorOutbox;

enum class AppEventUserDataType {
    email,
    firstName,
    lastName,
    phone,
    dateOfBirth,
    gender,
    city,
    state,
    zip,
    country,
    externalId
};

// Facebook app events. User data is kept only as the SHA-256 of its trimmed, lower-cased text
// (as the SDK sends it). Rows go to the outbox (vendor "facebook"): "activateApp", "event",
// "userData", "userID"; each carries the advertiser-tracking switches of `FacebookSettings`.
class AppEvents {
public:
    static std::shared_ptr<AppEvents> shared();
    explicit AppEvents(std::shared_ptr<VendorOutbox> outbox) : outbox_(std::move(outbox)) {}

    std::optional<std::string> userID() const;
    void setUserID(std::optional<std::string> userID);
    void setUserData(std::optional<std::string> value, AppEventUserDataType type);
    std::optional<std::string> userDataHash(AppEventUserDataType type) const;
    void activateApp();
    void logEvent(std::string_view name, const Properties& parameters = {});

private:
    std::shared_ptr<VendorOutbox> outbox_;
    mutable std::mutex mutex_;
    std::optional<std::string> userID_;
    std::map<AppEventUserDataType, std::string> userData_;
};

const char* userDataTypeName(AppEventUserDataType type);

}  // namespace vendors
