#pragma once

#include <string_view>

namespace zova::widget {

// The keys the widget reads and writes. The app-group suite is shared with the app, which
// writes the language and the goal; the widget keeps the affirmation of the day.
struct SharedSuiteKey {
    static constexpr std::string_view appGroupSuiteName = "group.app.zovahome.zova.transferred.shared";
    static constexpr std::string_view sharedLanguage = "SharedLanguage";
    static constexpr std::string_view affirmationGoal = "affirmationGoal";
    static constexpr std::string_view affirmationFirstUseDate = "affirmationFirstUseDate";
    static constexpr std::string_view affirmationOfTheDay = "affirmationOfTheDay";
    static constexpr std::string_view affirmationOfTheDayLanguage = "affirmationOfTheDayLanguage";
    static constexpr std::string_view affirmationOfTheDayLastFetchDate = "affirmationOfTheDayLastFetchDate";
    // In the widget's own standard suite (never written by the widget).
    static constexpr std::string_view customLanguage = "CustomLanguage";
    static constexpr std::string_view appleLanguages = "AppleLanguages";
};

}  // namespace zova::widget
