/*
 * Holds the Facebook privacy settings and finds the app id. The settings live in the shared
 * instance behind one mutex, so threads can read and change them concurrently, while the app id is
 * looked up again on each call.
 */
#include "vendors/FacebookSettings.hpp"

#include "foundation/Bundle.hpp"
#include "foundation/ProcessState.hpp"
#include "vendors/VendorSettings.hpp"

namespace vendors {

std::shared_ptr<FacebookSettings> FacebookSettings::shared() {
    static foundation::ForgettableInstance<FacebookSettings> instance(
        [] { return std::make_shared<FacebookSettings>(); });
    return instance.get();
}

bool FacebookSettings::isAdvertiserTrackingEnabled() const {
    std::lock_guard lock(mutex_);
    return advertiserTracking_;
}

void FacebookSettings::setAdvertiserTrackingEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    advertiserTracking_ = enabled;
}

bool FacebookSettings::isAdvertiserIDCollectionEnabled() const {
    std::lock_guard lock(mutex_);
    return advertiserIDCollection_;
}

void FacebookSettings::setAdvertiserIDCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    advertiserIDCollection_ = enabled;
}

void FacebookSettings::setDataProcessingOptions(std::vector<std::string> options) {
    std::lock_guard lock(mutex_);
    dataProcessingOptions_ = std::move(options);
}

std::vector<std::string> FacebookSettings::dataProcessingOptions() const {
    std::lock_guard lock(mutex_);
    // Returned by value: the copy is made under the lock, so later changes do not touch what the
    // caller holds.
    return dataProcessingOptions_;
}

// The bundle entry wins. If it is missing, not text or empty, the vendor setting of the same name
// is used, with an empty string as its default.
std::string FacebookSettings::appID() const {
    if (auto value = foundation::Bundle::main()->object("FacebookAppID")) {
        if (auto text = value->asString(); text && !text->empty()) return *text;
    }
    return setting("FacebookAppID", "");
}

}  // namespace vendors
