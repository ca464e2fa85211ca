// The sign-in gate: who passes at once, who gets the login module, and what its closing reports.
#include <gtest/gtest.h>

#include "LoginScreenSupport.hpp"
#include "Presentation/UserStories/13.Login/Controller/AuthFlowCoordinator.hpp"
#include "Presentation/UserStories/13.Login/Presenter/LoginForms.hpp"

namespace zova {
namespace {

using Event = AuthFlowCoordinator::OutputEvent;

// Runs the gate against the real login module while recording what it builds and reports. The
// anonymous flag is read when the gate asks, so a test may change it between two starts.
struct AuthFlowCoordinatorTest : logintest::LoginScreenFixture {
    bool anonymous = true;
    std::vector<std::string> built;  // flow and origin of each module made
    std::vector<Event> events;

    AuthFlowCoordinator::Dependencies gate() {
        return {
            .makeModule =
                [this](LoginAssemblyState flow, std::string from, AuthFlowCoordinator::LoginOutput output) {
                    // The origin has to be copied into the record first, as the next line moves it
                    // into the module.
                    built.push_back(std::string(rawValue(flow)) + "/" + from);
                    // Kept in the fixture so that a test can reach the module's controllers after
                    // the gate has presented them.
                    module = LoginAssembly::build(flow, std::move(from), std::move(output), dependencies());
                    return module;
                },
            .isAnonymous = [this] { return anonymous; }};
    }
    // Settles after starting, so a presentation is finished when the caller looks at it. A null
    // screen is allowed.
    void start(const std::shared_ptr<ui::UIViewController>& on) {
        AuthFlowCoordinator::start(
            on, "freeContent", [this](const Event& event) { events.push_back(event); }, gate());
        settle();
    }
};

TEST_F(AuthFlowCoordinatorTest, ASignedInUserPassesAtOnceAndNothingIsShown) {
    anonymous = false;
    start(base);
    EXPECT_TRUE(built.empty());
    EXPECT_FALSE(base->presentedViewController());
    EXPECT_EQ(events, (std::vector<Event>{{Event::Kind::authSuccess, false}}));

    // No screen to present on: nothing happens and nothing is reported.
    anonymous = true;
    // The first start left one event; without clearing, the emptiness check below could not speak
    // for the second start.
    events.clear();
    start(nullptr);
    EXPECT_TRUE(built.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(AuthFlowCoordinatorTest, AnAnonymousUserGetsSignUpFullScreenAndItsCloseIsReportedOnce) {
    start(base);
    EXPECT_EQ(built, std::vector<std::string>{"default/freeContent"});
    ASSERT_EQ(base->presentedViewController(), module.navigationController);
    EXPECT_EQ(module.navigationController->modalPresentationStyle, ui::UIModalPresentationStyle::fullScreen);
    EXPECT_EQ(module.controller->shownForms().size(), 3u) << "sign-up first: name, e-mail, password";
    EXPECT_TRUE(events.empty());

    module.controller->closeButtonTapped();
    settle();
    EXPECT_FALSE(base->presentedViewController());
    // Comparing the whole list also catches a double report, such as one for the announcement of
    // the closing and another for its end.
    EXPECT_EQ(events, std::vector<Event>{{Event::Kind::closed}});
}

// Tests the translation by itself, with no screen. Only didClose yields an event, and the flag
// beside authSuccess is passed through; willClose yields nothing, so the gate's caller hears of
// the end after the dismissal.
TEST(AuthFlowCoordinatorOutput, EachClosingReasonAfterTheDismissalBecomesOneEvent) {
    struct Case {
        LoginOutputEvent login;
        std::optional<Event> reported;
    };
    using Reason = LoginClosingReason::Kind;
    const Case cases[] = {
        {{LoginOutputEvent::Kind::didClose, {Reason::authSuccess, true}},
         Event{Event::Kind::authSuccess, true}},
        {{LoginOutputEvent::Kind::didClose, {Reason::authSuccess, false}},
         Event{Event::Kind::authSuccess, false}},
        {{LoginOutputEvent::Kind::didClose, {Reason::accauntDeletion}}, Event{Event::Kind::deletedAccount}},
        {{LoginOutputEvent::Kind::didClose, {Reason::justClosing}}, Event{Event::Kind::closed}},
        {{LoginOutputEvent::Kind::willClose, {Reason::authSuccess, true}}, std::nullopt},
        {{LoginOutputEvent::Kind::willClose, {Reason::justClosing}}, std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<Event> events;
        AuthFlowCoordinator::loginOutput([&](const Event& event) { events.push_back(event); })(c.login);
        // A row without an expected event becomes an empty list, so a missing event and a surplus
        // one both fail.
        EXPECT_EQ(events, c.reported ? std::vector<Event>{*c.reported} : std::vector<Event>{})
            << int(c.login.kind) << "/" << int(c.login.reason.kind);
    }
    // A missing callback must be accepted. There is nothing to compare: the check is that the call
    // returns.
    AuthFlowCoordinator::loginOutput(nullptr)({LoginOutputEvent::Kind::didClose, {Reason::justClosing}});
}

}  // namespace
}  // namespace zova
