// The account screen's presenter: the rows of an account, the change flows, and sign-out and
// deletion with their confirmations, events and closing, including the failures.
#include <gtest/gtest.h>

#include "Presentation/UserStories/26.Account/Presenter/AccountPresenter.hpp"
#include "testsupport/ManualTime.hpp"

namespace {

using namespace zova;
using Field = AccountRow::Field;

// Both lists grow by one on each show, so the same index in shown and anonymous describes the same
// call.
struct View final : IAccountView {
    std::vector<std::vector<AccountRow>> shown;
    std::vector<bool> anonymous;
    int closes = 0;
    void show(const std::vector<AccountRow>& rows, bool isAnonymous) override {
        shown.push_back(rows);
        anonymous.push_back(isAnonymous);
    }
    // The completion runs before close returns, so whatever the presenter does after closing can
    // be checked straight after the call that caused it.
    void close(std::function<void()> completion) override {
        ++closes;
        completion();
    }
};

struct Owner final : IAccountPresenterDelegate {
    int signedOut = 0;
    void accountDidSignOut() override { ++signedOut; }
};

// An account with an e-mail provider and no phone number, which yields four rows: name, e-mail,
// password and an empty phone row.
AccountFields withEmail() {
    AccountFields fields;
    fields.name = "Maya";
    fields.email = "maya@example.com";
    fields.hasEmailProvider = true;
    return fields;
}

// The user's answer to the next confirmation alert.
enum class Answer { confirm, cancel };

// Plays every service around the presenter. Most of the callbacks only record that they were
// called, and the test then delivers the result by hand, for instance through didSignOut or
// didFinish. The lambdas capture this, so the fixture must not move; the presenter is declared
// last and so is released before the members they use.
struct Fixture {
    testsupport::ManualTime time;
    // Read afresh on each readAccount call, so a test may change it after construction. Without a
    // value the presenter treats the user as anonymous.
    std::optional<AccountFields> account = withEmail();
    Answer answer = Answer::confirm;
    std::vector<std::string> calls;
    std::vector<std::pair<LoginAssemblyState, std::optional<std::string>>> logins;
    // The callback handed over with the latest openLogin. Running it plays the sign-in module
    // reporting that it is done.
    std::function<void()> deleted;
    std::shared_ptr<View> view = std::make_shared<View>();
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
    std::shared_ptr<AccountPresenter> presenter;

    Fixture() {
        // One alert serves both sign-out and deletion. It answers within the call, and it looks at
        // answer only then, so a test can choose the reply after the fixture is built.
        auto confirm = [this](std::function<void()> yes, std::function<void()> no) {
            calls.push_back("alert");
            (answer == Answer::confirm ? yes : no)();
        };
        presenter = AccountPresenter::make({
            .readAccount = [this] { return account; },
            .formatPhone = [](const std::string& phone) { return "formatted " + phone; },
            .signOut = [this] { calls.push_back("signOut"); },
            .deleteAccount = [this] { calls.push_back("delete"); },
            .signInAnonymously = [this] { calls.push_back("anonymous"); },
            .confirmSignOut = confirm,
            .confirmDeletion = confirm,
            .openLogin =
                [this](LoginAssemblyState state, std::optional<std::string> current,
                       std::function<void()> done) {
                    logins.emplace_back(state, current);
                    deleted = std::move(done);
                },
            .openSignUp = [this] { calls.push_back("signUp"); },
            .verifyEmail = [this] { calls.push_back("verify"); },
            .track = [this](const std::string& event, const auto&) { calls.push_back(event); },
            .forgetBackendChoice = [this] { calls.push_back("forget backend"); },
            .breadcrumb = {},
        });
        // The view and the delegate are attached after make returns, so no test may drive the
        // presenter before this constructor has finished.
        presenter->view = view;
        presenter->delegate = owner;
    }

    // The authentication service answering a finished anonymous sign-in.
    void anonymousSignInFinished() { presenter->didSignInWithType({}, AuthType::anonymous); }
};

TEST(AccountRows, EachFieldShowsItsValueOrAnInvitation) {
    // The three lists run in parallel: entry i of each describes row i, so they need the same
    // length in every case.
    struct Case {
        const char* name;
        AccountFields account;
        std::vector<Field> fields;
        std::vector<std::string> titles;
        std::vector<bool> empty;
    };
    const std::string dash = "\u2014";
    // The password row appears only when the fourth account value, the e-mail provider flag, is
    // true. A missing value and an empty string both give a dash marked as empty. Each control
    // character becomes one space and nothing is trimmed, so "Ma\nya\t" turns into "Ma ya " with
    // its trailing space.
    const std::vector<Case> cases{
        {"e-mail account",
         {"Maya", "maya@example.com", std::nullopt, true, false},
         {Field::name, Field::email, Field::password, Field::phone},
         {"Maya", "maya@example.com", "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022", dash},
         {false, false, false, true}},
        {"phone account",
         {std::nullopt, std::nullopt, "+447700900123", false, false},
         {Field::name, Field::email, Field::phone},
         {dash, dash, "formatted +447700900123"},
         {true, true, false}},
        {"empty name",
         {"", std::nullopt, std::nullopt, false, false},
         {Field::name, Field::email, Field::phone},
         {dash, dash, dash},
         {true, true, true}},
        {"control characters",
         {"Ma\nya\t", std::nullopt, std::nullopt, false, false},
         {Field::name, Field::email, Field::phone},
         {"Ma ya ", dash, dash},
         {false, true, true}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto rows =
            makeAccountRows(test.account, [](const std::string& phone) { return "formatted " + phone; });
        // A wrong count has to end the test here, because the loop indexes the expected lists by
        // row.
        ASSERT_EQ(rows.size(), test.fields.size());
        for (std::size_t index = 0; index < rows.size(); ++index) {
            EXPECT_EQ(rows[index].field, test.fields[index]);
            EXPECT_EQ(rows[index].title, test.titles[index]);
            EXPECT_EQ(rows[index].isEmptyValue, test.empty[index]);
            EXPECT_FALSE(rows[index].verify);
        }
    }
}

TEST(AccountRows, TheVerifyBadgeAndALongNameAreBounded) {
    // The name is 10,000 letters followed by a two-byte character, far over the limit. The last
    // flag asks for the verify badge, which belongs on the e-mail row (index 1) and not on the
    // name row.
    AccountFields account{std::string(10'000, 'a') + "\u00e9", "maya@example.com", std::nullopt, false, true};
    // No phone formatter is given; this account has no phone number to format.
    const auto rows = makeAccountRows(account, {});
    ASSERT_TRUE(rows[1].verify);
    EXPECT_EQ(rows[1].verify->icon, "icon_info_circle");
    EXPECT_FALSE(rows[0].verify);
    // The title keeps the first 200 letters and adds an ellipsis, so the two-byte character at the
    // end is gone.
    EXPECT_EQ(rows[0].title, std::string(200, 'a') + "\u2026");
}

TEST(AccountPresenter, ShowsTheRowsOfASignedInUserAndTheCardOtherwise) {
    Fixture fixture;
    fixture.presenter->viewDidLoad();
    // Lets the work queued by viewDidLoad run before the rows are looked at.
    fixture.time.runUntilIdle();
    ASSERT_EQ(fixture.view->shown.size(), 1u);
    EXPECT_EQ(fixture.view->shown[0].size(), 4u);
    EXPECT_FALSE(fixture.view->anonymous[0]);
    fixture.account = std::nullopt;
    // Time is not advanced after this call, so the update has to reach the view directly. With no
    // account the view gets an empty list and the anonymous flag.
    fixture.presenter->accountDidUpdate();
    EXPECT_TRUE(fixture.view->shown[1].empty());
    EXPECT_TRUE(fixture.view->anonymous[1]);
    fixture.presenter->didTapSignUp();
    EXPECT_EQ(fixture.calls.back(), "signUp");
}

TEST(AccountPresenter, ChangeRowsOpenTheSignInModuleInTheirState) {
    // Name and e-mail are passed on as the current value to edit. The password is not passed on,
    // and the phone has none because the fixture's account lacks a number.
    const std::vector<std::tuple<Field, LoginAssemblyState, std::optional<std::string>>> cases{
        {Field::name, LoginAssemblyState::changeName, "Maya"},
        {Field::email, LoginAssemblyState::changeEmail, "maya@example.com"},
        {Field::password, LoginAssemblyState::changePassword, std::nullopt},
        {Field::phone, LoginAssemblyState::changePhone, std::nullopt},
    };
    for (const auto& [field, state, current] : cases) {
        Fixture fixture;
        fixture.presenter->didTapChange(field);
        ASSERT_EQ(fixture.logins.size(), 1u);
        EXPECT_EQ(fixture.logins[0].first, state);
        EXPECT_EQ(fixture.logins[0].second, current);
        // Comparing the whole list also proves that a change row raises no alert and starts no
        // service call.
        EXPECT_EQ(fixture.calls, std::vector<std::string>{"account_change_tap"});
    }
}

TEST(AccountPresenter, SignOutAndDeletionRunTheirStepsInOrder) {
    // closes doubles as the expected number of delegate calls, since the delegate hears of a
    // sign-out exactly when the screen closes.
    struct Case {
        const char* name;
        bool signOut;
        bool anonymous;
        Answer answer;
        std::vector<std::string> calls;
        int closes;
    };
    // Follow "deletion": the tap is tracked, the alert confirmed, the backend choice forgotten,
    // the deletion tracked and requested. The reply brings the completed event and an anonymous
    // sign-in, whose own reply brings the last event and the close. An anonymous user has nothing
    // to sign out of or delete, so those cases close right after the first events, without any
    // service request.
    const std::vector<Case> cases{
        {"sign-out",
         true,
         false,
         Answer::confirm,
         {"alert", "signup_signout", "signOut", "anonymous", "signup_signout_completed"},
         1},
        {"sign-out cancelled", true, false, Answer::cancel, {"alert"}, 0},
        {"anonymous sign-out", true, true, Answer::confirm, {"alert", "signup_signout"}, 1},
        {"deletion",
         false,
         false,
         Answer::confirm,
         {"account_delete_tap", "alert", "forget backend", "signup_delete", "delete",
          "signup_delete_completed", "anonymous", "signup_signout_completed"},
         1},
        {"deletion cancelled", false, false, Answer::cancel, {"account_delete_tap", "alert"}, 0},
        {"anonymous deletion",
         false,
         true,
         Answer::confirm,
         {"account_delete_tap", "alert", "forget backend", "signup_delete"},
         1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Fixture fixture;
        fixture.answer = test.answer;
        // This has to come before the tap, as the account decides which path the presenter takes.
        if (test.anonymous) fixture.account = std::nullopt;
        if (test.signOut) {
            fixture.presenter->didTapSignOut();
            // The test answers as the service only if the request was the last thing recorded.
            // Cancelled and anonymous runs never get that far, so they receive no reply.
            if (!fixture.calls.empty() && fixture.calls.back() == "signOut") fixture.presenter->didSignOut();
        } else {
            fixture.presenter->didTapDeleteAccount();
            if (!fixture.calls.empty() && fixture.calls.back() == "delete")
                fixture.presenter->didFinish({AccountChange::Kind::deleteAccount, std::nullopt, {}});
        }
        // A finished sign-out or deletion both lead to the anonymous sign-in, so one reply here
        // completes either path.
        if (!fixture.calls.empty() && fixture.calls.back() == "anonymous") fixture.anonymousSignInFinished();
        EXPECT_EQ(fixture.calls, test.calls);
        EXPECT_EQ(fixture.view->closes, test.closes);
        EXPECT_EQ(fixture.owner->signedOut, test.closes);
    }
}

TEST(AccountPresenter, AFailedDeletionLeavesTheScreenAsItWas) {
    Fixture fixture;
    fixture.presenter->didTapDeleteAccount();
    // The presenter is busy from the confirmed tap until the service replies.
    EXPECT_TRUE(fixture.presenter->isBusy());
    const AuthError offline{AuthError::Kind::defaultError, {}, {}};
    // An ordinary error returns false and ends the busy state, whereas the error for a stale
    // sign-in in the next test returns true.
    EXPECT_FALSE(fixture.presenter->shouldHandle(
        offline, AccountChange{AccountChange::Kind::deleteAccount, std::nullopt, {}}));
    EXPECT_FALSE(fixture.presenter->isBusy());
    EXPECT_EQ(fixture.view->closes, 0);
    // The reload reaches the view only because the failure has cleared the busy state; viewDidLoad
    // was never called, so this test starts with no rows shown.
    fixture.presenter->reloadIfIdle();
    EXPECT_EQ(fixture.view->shown.size(), 1u);
}

TEST(AccountPresenter, ADeletionThatNeedsAFreshSignInAsksForItFirst) {
    Fixture fixture;
    fixture.presenter->didTapDeleteAccount();
    const AuthError stale{AuthError::Kind::requiresRecentLogin, {}, {}};
    // Instead of giving up, the presenter opens the sign-in module in its deleteAccount state.
    EXPECT_TRUE(fixture.presenter->shouldHandle(
        stale, AccountChange{AccountChange::Kind::deleteAccount, std::nullopt, {}}));
    ASSERT_EQ(fixture.logins.size(), 1u);
    EXPECT_EQ(fixture.logins[0].first, LoginAssemblyState::deleteAccount);
    // openLogin writes to logins and not to calls, so the first deletion request is still the last
    // entry.
    EXPECT_EQ(fixture.calls.back(), "delete");
    // From here the flow joins the normal ending: anonymous sign-in, completed event, one delegate
    // call. No didFinish is sent in this path.
    fixture.deleted();
    fixture.anonymousSignInFinished();
    EXPECT_EQ(fixture.calls.back(), "signup_signout_completed");
    EXPECT_EQ(fixture.owner->signedOut, 1);
}

TEST(AccountPresenter, AFailedSignOutLetsTheScreenReloadAgain) {
    Fixture fixture;
    fixture.presenter->didTapSignOut();
    EXPECT_TRUE(fixture.presenter->isBusy());
    // The failure must clear the busy state without closing the screen.
    fixture.presenter->didFailToSignOut();
    EXPECT_FALSE(fixture.presenter->isBusy());
    EXPECT_EQ(fixture.view->closes, 0);
}

}  // namespace
