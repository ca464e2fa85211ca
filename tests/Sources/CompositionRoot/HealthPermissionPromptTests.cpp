// The app's question for the health store: asked over the top-most screen, answered by the
// person's choice, and answered no when there is no screen to ask on.
#include <gtest/gtest.h>

#include "../Presentation/AppShell/Base/ShellTestSupport.hpp"
#include "CompositionRoot/HealthPermissionPrompt.hpp"
#include "Presentation/AppShell/Base/Prompts/ZovaAlertController.hpp"
#include "foundation/UserDefaults.hpp"
#include "health/HKHealthStore.hpp"

#include <atomic>
#include <chrono>
#include <thread>

namespace zova {
namespace {

struct HealthPromptTest : ::testing::Test, shelltest::AppFixture {
    health::HKHealthStore store;

    void SetUp() override {
        foundation::UserDefaults::standard()->removeObject(health::HKHealthStore::kAuthorizationKey);
    }

    // Asks for mindful sessions and waits on the main queue until the store has answered.
    bool ask() {
        // Set on the store's queue, read here.
        std::atomic<bool> done = false;
        store.requestAuthorization({health::HKCategoryTypeIdentifier::mindfulSession},
                                   [&](bool, std::optional<foundation::Error>) { done = true; });
        for (int turn = 0; turn < 200 && !done; ++turn) {
            settle();
            if (auto alert =
                    std::dynamic_pointer_cast<ZovaAlertController>(root->presentedViewController())) {
                EXPECT_EQ(alert->actions().size(), 2u);
                alert->selectAction(alert->actions()[answer ? 1 : 0]);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done.load();
    }
    std::shared_ptr<ui::UIViewController> root = ui::UIViewController::make();
    bool answer = false;
};

TEST_F(HealthPromptTest, ThePersonsAnswerDecidesWhetherSessionsAreSaved) {
    installHealthPermissionPrompt();
    show(root);
    answer = true;
    ASSERT_TRUE(ask());
    EXPECT_EQ(store.authorizationStatus(health::HKCategoryTypeIdentifier::mindfulSession),
              health::HKAuthorizationStatus::sharingAuthorized);
}

TEST_F(HealthPromptTest, NoScreenToAskOnAnswersNo) {
    installHealthPermissionPrompt();
    ASSERT_TRUE(ask());
    EXPECT_EQ(store.authorizationStatus(health::HKCategoryTypeIdentifier::mindfulSession),
              health::HKAuthorizationStatus::sharingDenied);
}

}  // namespace
}  // namespace zova
