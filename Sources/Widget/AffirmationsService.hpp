#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

#include "Widget/AppConfiguration.hpp"
#include "Widget/IAffirmationsService.hpp"
#include "Widget/UserSettings.hpp"

namespace zova::widget {

// The widget's affirmations: the same three numbered lists and the same choice as the app's
// (the list of the user's goal plus a share of the general list that grows by ten texts a day
// since the first use), resolved in the widget's language, and one affirmation per local day
// kept in the app-group suite (text, language code, moment of choice).
class AffirmationsService final : public IAffirmationsService {
public:
    static constexpr int generalAffirmationsCount = 222;
    static constexpr int specialAffirmationsCount = 50;
    // How many candidates the day's affirmation is drawn from.
    static constexpr std::int64_t affirmationOfTheDaySampleSize = 10;

    struct Dependencies {
        // Made on first use and kept by this instance.
        std::function<std::shared_ptr<UserSettings>()> makeUserSettings;
        std::shared_ptr<AppConfiguration> configuration;
        // The shuffles' and the draw's source (the system's random device by default).
        std::function<std::uint64_t()> random;
    };

    static std::shared_ptr<AffirmationsService> make(Dependencies dependencies);
    explicit AffirmationsService(Dependencies dependencies);

    std::optional<std::string> storedAffirmationOfTheDay() override;
    std::optional<std::string> storedAffirmationLanguage() override;
    std::optional<foundation::Date> lastFetchDate() override;
    bool shouldRefreshAffirmationOfTheDay() override;
    std::optional<std::string> affirmationOfTheDay() override;

    std::vector<std::string> generalAffirmations() const;
    std::vector<std::string> alcoholAffirmations() const;
    std::vector<std::string> smokingAffirmations() const;

    std::optional<foundation::Date> storedFirstUseDate();
    // The stored first use; the current moment (stored at once) when there is none.
    foundation::Date firstUseDate();
    std::optional<std::string> affirmationGoal();
    // Whole days from the start of `date`'s day to the start of today; 0 when none.
    static std::int64_t daysSinceFirstUse(foundation::Date date);
    // With the stop flag, the first non-empty sample of at most `limit` texts; without it,
    // samples gathered until they hold as many texts as the lists.
    enum class Stop { atFirstNonEmpty, whenAllGathered };
    std::vector<std::string> affirmations(std::int64_t limit, Stop stop);

private:
    UserSettings& userSettings();
    std::vector<std::string> habitList();
    std::vector<std::string> localizedList(std::string_view prefix, int count) const;

    Dependencies dependencies_;
    std::shared_ptr<UserSettings> userSettings_;
    std::mt19937_64 engine_;
};

}  // namespace zova::widget
