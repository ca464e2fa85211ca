/*
 * Turns each request into one delayed check on the given executor, where the kept date decides
 * whether to ask. The spacing is judged when the check runs, not when it is requested, so once one
 * pending check has asked, those that follow closely return without asking.
 */
#include "Services/RateAppService/RateAppService.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Core/Settings/UserSettingsKey.hpp"
#include "foundation/Date.hpp"

namespace zova {

std::shared_ptr<RateAppService> RateAppService::make(Dependencies dependencies) {
    return std::make_shared<RateAppService>(std::move(dependencies));
}

void RateAppService::requestReviewIfNeeded(double delaySeconds) {
    // Weak, so a waiting check does not keep the service alive; if the service is gone by then,
    // nothing is asked.
    std::weak_ptr<RateAppService> weak = weak_from_this();
    // A negative delay counts as 0; 1.5 becomes 1,500,000,000 ns.
    const auto delay = std::chrono::duration_cast<foundation::Duration>(
        std::chrono::nanoseconds(std::llround(std::max(0.0, delaySeconds) * 1e9)));
    dependencies_.mainQueue->executeAfter(delay, [weak] {
        if (auto self = weak.lock()) self->check();
    });
}

bool RateAppService::shouldAsk() const {
    const auto last = dependencies_.settings->lastRateUsAskingDate();
    if (!last) return true;
    // Strictly earlier than now: exactly 259,200 seconds after the last request the answer is
    // still no.
    return last->addingTimeInterval(minimumSecondsBetweenRequests) < foundation::Date::now();
}

void RateAppService::check() {
    if (!shouldAsk()) return;
    dependencies_.settings->set(foundation::PropertyList(foundation::Date::now()),
                                UserSettingsKey::lastRateUsAskingDate);
    if (dependencies_.trackTry) dependencies_.trackTry();
    if (dependencies_.requestReview) dependencies_.requestReview();
}

}  // namespace zova
