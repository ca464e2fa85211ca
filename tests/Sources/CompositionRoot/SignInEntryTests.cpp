// The ways into the sign-in screens from outside the module: the main tab's greeting and the
// account screen's phone change.
#include <gtest/gtest.h>

#include "../Presentation/Shell/ShellTestSupport.hpp"
#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/LoginMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Presentation/Shell/NavigationController.hpp"
#include "Presentation/UserStories/15.Login/Controller/LoginViewController.hpp"
#include "Presentation/UserStories/15.Login/Views/PhoneTextField.hpp"
#include "testsupport/ProcessSetUp.hpp"

namespace zova {
namespace {

const testsupport::ProcessSetUp answers([] { registerAppAnswers(Locator::shared()); });

struct SignInEntryTest : ::testing::Test, shelltest::AppFixture {
    std::shared_ptr<ui::UINavigationController> tab =
        NavigationController::make(ui::UIViewController::make());

    std::shared_ptr<LoginViewController> signInOver(const std::shared_ptr<ui::UIViewController>& screen) {
        auto navigation =
            std::dynamic_pointer_cast<ui::UINavigationController>(screen->presentedViewController());
        if (!navigation) return nullptr;
        EXPECT_EQ(navigation->modalPresentationStyle, ui::UIModalPresentationStyle::fullScreen);
        return std::dynamic_pointer_cast<LoginViewController>(navigation->topViewController());
    }
};

TEST_F(SignInEntryTest, TheGreetingsTapOpensSignUpAndAClosedScreenLeavesTheTab) {
    show(tab);
    bool signedIn = false;
    presentSignIn(tab, "mainHeader", [&signedIn] { signedIn = true; });
    settle();
    auto login = signInOver(tab);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->shownForms().size(), 3u) << "name, e-mail, password";
    login->closeButtonTapped();
    settle();
    EXPECT_FALSE(tab->presentedViewController());
    EXPECT_FALSE(signedIn);
}

TEST_F(SignInEntryTest, ThePhoneChangeOpensOnTheAccountsNumber) {
    show(tab);
    std::vector<LoginOutputEvent::Kind> events;
    auto module = makeLoginModule(
        LoginAssemblyState::changePhone, "account",
        [&events](const LoginOutputEvent& event) { events.push_back(event.kind); }, "+390612345678");
    tab->present(module.navigationController, false);
    settle();
    const auto forms = module.controller->shownForms();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms.front().first, LoginContentType::phoneNumber);
    EXPECT_EQ(module.presenter->state.change->text, "+390612345678");
}

}  // namespace
}  // namespace zova
