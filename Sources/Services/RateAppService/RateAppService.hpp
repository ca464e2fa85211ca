#pragma once

#include <functional>
#include <memory>

#include "Core/Settings/UserSettings.hpp"
#include "Services/RateAppService/IRateAppService.hpp"
#include "foundation/Executor.hpp"

namespace zova {

// Asks the platform for its store rating request at most once in three days, counted from the
// last time it asked (kept under "lastRateUsAskingDate"). Whether the platform then shows
// anything is its own decision; the pause starts either way.
class RateAppService final : public IRateAppService, public std::enable_shared_from_this<RateAppService> {
public:
    static constexpr double minimumSecondsBetweenRequests = 3 * 24 * 60 * 60;

    struct Dependencies {
        std::shared_ptr<UserSettings> settings;
        // Where the delayed checks run (the main queue in the app).
        std::shared_ptr<foundation::Executor> mainQueue;
        // Sends "rate_us_ios_try" through the analytics sink.
        std::function<void()> trackTry;
        // Asks the platform for its rating request in the key window's scene, if there is one.
        std::function<void()> requestReview;
    };

    static std::shared_ptr<RateAppService> make(Dependencies dependencies);
    explicit RateAppService(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    void requestReviewIfNeeded(double delaySeconds) override;
    // Whether a request now would ask (no date kept, or the kept one more than three days ago).
    bool shouldAsk() const;

private:
    Dependencies dependencies_;
    void check();
};

}  // namespace zova
