// A fresh install's first session: the load the personalisation page starts brings today's
// practice and the recommendations with the catalogue (the main tab asks for nothing more once
// the catalogue is in, so without them its first session had neither).
#include <gtest/gtest.h>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/OnboardingMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/DailySessionStore.hpp"
#include "Services/MeditationStorage/RecommendationService.hpp"
#include "Services/MeditationStorage/SharedListsProvisioning.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Functions.hpp"
#include "foundation/RunLoop.hpp"
#include "testsupport/ProcessSetUp.hpp"

namespace zova {
namespace {

const testsupport::ProcessSetUp answers([] { registerAppAnswers(Locator::shared()); });

bool runUntil(const std::function<bool()>& done) {
    return foundation::RunLoop::main().runUntil(done, std::chrono::seconds(30));
}

TEST(FirstSession, TheLoadAfterPersonalisationBringsTodaysPracticeAndTheRecommendations) {
    std::vector<std::string> warnings;
    SharedListsProvisioning::provision(cloud::Functions::functions(),
                                       [&](const std::string& text) { warnings.push_back(text); });
    bool signedIn = false;
    cloud::Auth::auth()->signInAnonymously([&](auto result) { signedIn = result.has_value(); });
    ASSERT_TRUE(runUntil([&] { return signedIn; }));
    Locator::shared().resolve<UserSettings>()->personalizationCompleted.setWrappedValue(true);
    ASSERT_FALSE(Locator::shared().resolve<DailySessionStore>()->dailyItemLongId());

    loadMainDataAfterPersonalisation();
    ASSERT_TRUE(runUntil([] {
        return Locator::shared().resolve<DailySessionStore>()->dailyItemLongId() &&
               Locator::shared().resolve<RecommendationService>()->isRecommendedLoaded().value();
    })) << (warnings.empty() ? "" : warnings.front());
    EXPECT_FALSE(Locator::shared().resolve<ContentStore>()->cards().empty());
    EXPECT_TRUE(Locator::shared().resolve<ContentStore>()->dailyPracticeCard())
        << "the practice is a card of the shipped catalogue";
}

}  // namespace
}  // namespace zova
