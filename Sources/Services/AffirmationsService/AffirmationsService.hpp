#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "Core/Settings/UserSettings.hpp"
#include "Services/AffirmationsService/IAffirmationsService.hpp"
#include "foundation/Date.hpp"

namespace zova {

// Chooses the affirmation texts: the list of the user's goal ("affirmationGoal": "alcohol" or
// "smoking") plus a share of the general list that grows by ten texts for every day since the
// first use ("affirmationFirstUseDate", both in the app-group suite; the first use is stored
// the first time texts are chosen). Each day's pass draws from a fresh shuffle, so a text can
// come back on a later day.
class AffirmationsService final : public IAffirmationsService {
public:
    static constexpr int generalAffirmationsCount = 222;
    static constexpr int specialAffirmationsCount = 50;

    struct Dependencies {
        std::shared_ptr<UserSettings> userSettings;
        // The shuffles' source (the app's is the system's random device).
        std::function<std::uint64_t()> random;
    };

    static std::shared_ptr<AffirmationsService> make(Dependencies dependencies);
    explicit AffirmationsService(Dependencies dependencies);

    std::vector<std::string> affirmations(std::int64_t perDay, std::int64_t count) override;
    std::vector<std::string> generalAffirmations() const override;
    std::vector<std::string> alcoholAffirmations() const override;
    std::vector<std::string> smokingAffirmations() const override;

    foundation::Date firstUseDate() const;
    std::optional<foundation::Date> storedFirstUseDate() const;
    std::optional<std::string> goal() const;
    // Whole days from the start of `date`'s day to the start of today; 0 when none.
    static std::int64_t daysSince(foundation::Date date);

private:
    std::vector<std::string> goalList() const;

    Dependencies dependencies_;
    std::mt19937_64 engine_;
};

}  // namespace zova
