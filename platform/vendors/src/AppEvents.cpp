/*
 * Records the app's Facebook events and user details as outbox rows instead of sending them. The
 * setters first update the state kept under `mutex_`, then write a row after releasing it, while
 * events and activation go straight to the outbox. Rows pass through `withSwitches`, which stamps
 * them with the current tracking settings. User details are cleaned up and hashed before they are
 * stored, so the plain value reaches neither the map nor the outbox.
 */
#include "vendors/AppEvents.hpp"

#include <algorithm>
#include <cctype>

#include "foundation/ProcessState.hpp"
#include "vendors/FacebookSettings.hpp"
#include "vendors/VendorOutbox.hpp"
#include "vendors/VendorSettings.hpp"

namespace vendors {

namespace {

constexpr const char* kVendor = "facebook";

// Reads the two switches at the time of the call, so a row shows the settings in force when it was
// recorded; changing them later leaves earlier rows as they were.
foundation::JSONObject withSwitches(foundation::JSONObject payload) {
    auto settings = FacebookSettings::shared();
    payload.assign("advertiserTrackingEnabled", settings->isAdvertiserTrackingEnabled());
    payload.assign("advertiserIDCollectionEnabled", settings->isAdvertiserIDCollectionEnabled());
    return payload;
}

// Gives equal hashes to inputs that differ only in case or outer blanks: " New York " becomes "new
// york", with the inner space kept. Text made only of blanks becomes empty. The casts to unsigned
// char matter because `isspace` and `tolower` are undefined for negative values.
std::string normalised(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    text.erase(0, start);
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

const char* userDataTypeName(AppEventUserDataType type) {
    switch (type) {
        case AppEventUserDataType::email:
            return "em";
        case AppEventUserDataType::firstName:
            return "fn";
        case AppEventUserDataType::lastName:
            return "ln";
        case AppEventUserDataType::phone:
            return "ph";
        case AppEventUserDataType::dateOfBirth:
            return "db";
        case AppEventUserDataType::gender:
            return "ge";
        case AppEventUserDataType::city:
            return "ct";
        case AppEventUserDataType::state:
            return "st";
        case AppEventUserDataType::zip:
            return "zp";
        case AppEventUserDataType::country:
            return "country";
        case AppEventUserDataType::externalId:
            return "external_id";
    }
    // Reached only by a value that matches no case above; leaving out a default label lets the
    // compiler warn when a new enumerator is not handled.
    return "unknown";
}

std::shared_ptr<AppEvents> AppEvents::shared() {
    static foundation::ForgettableInstance<AppEvents> instance(
        [] { return std::make_shared<AppEvents>(VendorOutbox::shared()); });
    return instance.get();
}

std::optional<std::string> AppEvents::userID() const {
    std::lock_guard lock(mutex_);
    return userID_;
}

void AppEvents::setUserID(std::optional<std::string> userID) {
    {
        std::lock_guard lock(mutex_);
        // Setting the same id again writes no row, so repeated calls do not fill the outbox.
        if (userID_ == userID) return;
        userID_ = userID;
    }
    (void)outbox_->record(
        kVendor, "userID",
        withSwitches({{"userID", userID ? foundation::JSONValue(*userID) : foundation::JSONValue(nullptr)}}));
}

void AppEvents::setUserData(std::optional<std::string> value, AppEventUserDataType type) {
    std::optional<std::string> hash;
    // An absent or blank value leaves `hash` empty, which erases the stored entry and records a
    // null "sha256". Unlike `setUserID`, there is no check for an unchanged value, so each call
    // writes a row.
    if (value && !normalised(*value).empty()) hash = digest(normalised(*value));
    {
        std::lock_guard lock(mutex_);
        if (hash)
            userData_[type] = *hash;
        else
            userData_.erase(type);
    }
    (void)outbox_->record(
        kVendor, "userData",
        withSwitches({{"type", userDataTypeName(type)},
                      {"sha256", hash ? foundation::JSONValue(*hash) : foundation::JSONValue(nullptr)}}));
}

std::optional<std::string> AppEvents::userDataHash(AppEventUserDataType type) const {
    std::lock_guard lock(mutex_);
    auto found = userData_.find(type);
    if (found == userData_.end()) return std::nullopt;
    return found->second;
}

void AppEvents::activateApp() { (void)outbox_->record(kVendor, "activateApp", withSwitches({})); }

void AppEvents::logEvent(std::string_view name, const Properties& parameters) {
    (void)outbox_->record(
        kVendor, "event",
        withSwitches({{"name", std::string(name)}, {"parameters", jsonObject(parameters)}}));
}

}  // namespace vendors
