#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vendors {

// The Facebook SDK's settings. The app id is the main bundle's "FacebookAppID", else the
// setting "FacebookAppID", else empty.
class FacebookSettings {
public:
    static std::shared_ptr<FacebookSettings> shared();

    bool isAdvertiserTrackingEnabled() const;
    void setAdvertiserTrackingEnabled(bool enabled);
    bool isAdvertiserIDCollectionEnabled() const;
    void setAdvertiserIDCollectionEnabled(bool enabled);
    void setDataProcessingOptions(std::vector<std::string> options);
    std::vector<std::string> dataProcessingOptions() const;
    std::string appID() const;

private:
    mutable std::mutex mutex_;
    bool advertiserTracking_ = false;
    bool advertiserIDCollection_ = false;
    std::vector<std::string> dataProcessingOptions_;
};

}  // namespace vendors
