/*
 * Answers which optional rows the overview should have and formats its people count. The answers
 * come from settings and callbacks at the time of each call, so a rebuilt list follows the current
 * state.
 */
#include "Presentation/UserStories/15.MeditationOverview/Presenter/MeditationOverviewStackItemsFactory.hpp"

#include "Core/Settings/UserSettings.hpp"

namespace zova {
namespace {

// In seconds: 3 * 24 * 3600 = 259200.
constexpr double threeDays = 259200;

}  // namespace

MeditationOverviewStackItemsFactory::MeditationOverviewStackItemsFactory(Dependencies dependencies)
    : dependencies_(std::move(dependencies)) {
    numberFormatter_.setNumberStyle(foundation::NumberFormatter::Style::decimal);
}

// Every condition must hold, and an unknown value hides the card. Three sessions and an account
// exactly 259200 seconds old show it; two sessions, or one second less, don't.
bool MeditationOverviewStackItemsFactory::shouldShowReview() const {
    if (!dependencies_.settings || dependencies_.settings->reviewUsCompleted.wrappedValue()) return false;
    const auto sessions =
        dependencies_.fetchedSessionsCount ? dependencies_.fetchedSessionsCount() : std::nullopt;
    if (!sessions || *sessions <= 2) return false;
    const auto created = dependencies_.userCreationDate ? dependencies_.userCreationDate() : std::nullopt;
    if (!created || !dependencies_.now) return false;
    return dependencies_.now().timeIntervalSince(*created) >= threeDays;
}

// The card is hidden only when the item is known to be rated; without an id or a lookup it is
// shown.
bool MeditationOverviewStackItemsFactory::shouldShowRateSession(const PlayerItem& item) const {
    if (!item.itemLongId || !dependencies_.isRated) return true;
    return !dependencies_.isRated(*item.itemLongId);
}

bool MeditationOverviewStackItemsFactory::isSharingAvailable() const {
    return dependencies_.isSharingAvailable && dependencies_.isSharingAvailable();
}

std::optional<std::string> MeditationOverviewStackItemsFactory::numberText(std::int64_t count) const {
    auto text = numberFormatter_.string(count);
    // Empty text becomes none, which makes the presenter leave out the whole people count.
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace zova
