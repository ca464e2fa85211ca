#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Date.hpp"

namespace zova::widget {

// The affirmation of the day as the widget keeps it in the app-group suite.
class IAffirmationsService {
public:
    virtual ~IAffirmationsService() = default;

    virtual std::optional<std::string> storedAffirmationOfTheDay() = 0;
    virtual std::optional<std::string> storedAffirmationLanguage() = 0;
    virtual std::optional<foundation::Date> lastFetchDate() = 0;
    // Whether the stored affirmation is missing, of another language or of another day.
    virtual bool shouldRefreshAffirmationOfTheDay() = 0;
    // The current affirmation, choosing and storing a new one when needed; nothing when no
    // affirmation has a text in the current language.
    virtual std::optional<std::string> affirmationOfTheDay() = 0;
};

}  // namespace zova::widget
