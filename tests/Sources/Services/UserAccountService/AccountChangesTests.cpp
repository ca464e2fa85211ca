// The account changes the app sends through `update` over the embedded back end: what reaches
// the user document, when the completion comes (once), the user-document sync marker, and the
// affirmation goal that follows the personal-goal answer.
#include <gtest/gtest.h>

#include "CloudTestSupport.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/User.hpp"
#include "foundation/UserDefaults.hpp"

using zova::AccountChangeState;
using zova::UserAccountService;
using Failure = std::optional<foundation::Error>;

namespace {

// One signed-in or signed-out device with the service under test on top of it. The analytics
// callback captures this object and appends to identified, so the object has to stay where it was
// built for as long as the service may call back.
struct Changes {
    cloudtest::Device device;
    std::shared_ptr<zova::UserSettings> settings = std::make_shared<zova::UserSettings>();
    std::vector<std::string> identified;
    std::shared_ptr<UserAccountService> service;

    explicit Changes(const std::string& name) : device(cloudtest::Device::make(name)) {
        service = UserAccountService::make(
            {device.auth, device.db, nullptr, settings, std::nullopt, {}, [this](const zova::UserAccount& a) {
                 identified.push_back(a.authUID);
             }});
    }
    // Runs the change and waits for its (single) answer.
    Failure run(const AccountChangeState& change) {
        int answers = 0;
        Failure failure;
        // The callback writes to locals of run() by reference, which is why run() keeps the loop
        // turning after the first answer instead of returning at once.
        service->update(change, [&](Failure error) {
            ++answers;
            failure = std::move(error);
        });
        // A non-fatal check is used because run() returns a value, and the ASSERT macros work only
        // in functions returning void.
        EXPECT_TRUE(cloudtest::runUntil([&] { return answers > 0; }));
        // The first answer may come before later writes are finished. Waiting for the pending
        // writes and then for another 50 ms gives a wrongly repeated answer time to arrive and be
        // counted.
        cloudtest::wait<Failure>([&](auto done) { device.db->waitForPendingWrites(std::move(done)); });
        foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(50));
        EXPECT_EQ(answers, 1);
        return failure;
    }
    cloud::DocumentData document() {
        // Reading from the server rather than the cache shows what was really stored. The uid is
        // taken from the current user without a check, so a test may call this only while someone
        // is signed in.
        auto snapshot =
            device.get("users/" + device.auth->currentUser()->uid(), cloud::FirestoreSource::server);
        // A failed read and a missing document both become an empty map, so callers see simply
        // that the key is absent.
        return snapshot && snapshot->data() ? *snapshot->data() : cloud::DocumentData{};
    }
};

// Collects the texts of an array field in their stored order. A missing key or a field that is no
// array gives an empty list, and elements that are not text are left out without a failure.
std::vector<std::string> texts(const cloud::DocumentData& data, const std::string& key) {
    std::vector<std::string> out;
    const auto found = data.find(key);
    if (found == data.end() || !found->second.arrayValue()) return out;
    for (const auto& value : *found->second.arrayValue())
        if (value.stringValue()) out.push_back(*value.stringValue());
    return out;
}

}  // namespace

TEST(AccountChanges, EachChangeReachesTheDocumentAndAnswersOnce) {
    Changes phone("changes-phone");
    phone.device.signUp("changes@example.com", "secret-changes-1");
    // An empty Failure means success, hence ASSERT_FALSE. This favourite has both ids, yet adding
    // it stores just the long one: the check below finds "fav-a" and no "42".
    ASSERT_FALSE(phone.run(AccountChangeState::favourite(std::string("fav-a"), 42, true)));
    ASSERT_FALSE(phone.run(AccountChangeState::favourite(std::string("fav-b"), std::nullopt, true)));
    EXPECT_EQ(texts(phone.document(), "favouriteIds"), (std::vector<std::string>{"fav-a", "fav-b"}));
    // A removal takes the long id and the legacy id's text.
    phone.device.set("users/" + phone.device.auth->currentUser()->uid(),
                     {{"favouriteIds", cloud::Value::Array{"fav-a", "fav-b", "42"}}}, true);
    // The document was given "42" by hand because adding does not write legacy ids. The single
    // removal must take both spellings of the same favourite: of "fav-a", "fav-b" and "42",
    // "fav-b" remains.
    ASSERT_FALSE(phone.run(AccountChangeState::favourite(std::string("fav-a"), 42, false)));
    EXPECT_EQ(texts(phone.document(), "favouriteIds"), std::vector<std::string>{"fav-b"});

    ASSERT_FALSE(phone.run(AccountChangeState::pushID("push-7")));
    EXPECT_EQ(*phone.document().at("oneSignalIdRussia").stringValue(), "push-7");

    // Sessions add n to the document and to the published account.
    phone.service->fetchAccount(cloud::FirestoreSource::server, {});
    ASSERT_TRUE(
        cloudtest::runUntil([&] { return phone.service->accountStore()->fetchedUserAccount().has_value(); }));
    ASSERT_FALSE(phone.run(AccountChangeState::sessionsCount(3)));
    ASSERT_FALSE(phone.run(AccountChangeState::sessionsCount(2)));
    // Neither side had a count, so both start from 0 and reach 0 + 3 + 2 = 5. The published copy
    // is raised without another fetch.
    EXPECT_EQ(phone.service->accountStore()->fetchedUserAccount()->fetchedSessionsCount, 5);
    EXPECT_EQ(phone.document().at("sessionsCount").integerValue(), 5);

    // After a sign-in with personalisation done: analytics hears of the user, the document
    // gets the language, and the completion comes once, after both writes.
    phone.settings->personalizationCompleted.setWrappedValue(true);
    ASSERT_FALSE(phone.run(AccountChangeState::of(AccountChangeState::Kind::auth)));
    // The list holds exactly one uid, which also proves that the favourite, push id and session
    // changes before this one did not report the user to analytics.
    EXPECT_EQ(phone.identified, std::vector{phone.device.auth->currentUser()->uid()});
    EXPECT_EQ(*phone.document().at("lang").stringValue(), "en");
    phone.settings->personalizationCompleted.setWrappedValue(false);
}

// Writes asked with no completion (the defaulted one) are written and end quietly: handing an
// empty completion on to the document store never turns it into one that throws when called.
TEST(AccountChanges, WritesWithoutACompletionAreWrittenAndEndQuietly) {
    Changes phone("changes-no-completion");
    phone.device.signUp("quiet@example.com", "secret-quiet-1");
    phone.service->updateLanguage(std::string("pt-BR"));
    phone.service->update(AccountChangeState::pushID("push-quiet"));
    // Three kinds of write are started back to back, each without a completion, so each path has
    // to cope with an empty callback by itself.
    phone.service->syncUserDocument();
    cloudtest::wait<Failure>([&](auto done) { phone.device.db->waitForPendingWrites(std::move(done)); });
    // Calling an empty std::function throws std::bad_function_call. The loop runs on after the
    // writes are done so that a late callback would throw inside this test and fail it.
    foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(1200));
    const auto document = phone.document();
    // Fatal on purpose: the next line looks the key up with at(), which throws when the key is
    // missing.
    ASSERT_TRUE(document.contains("lang"));
    EXPECT_EQ(*document.at("lang").stringValue(), "pt-BR");
    EXPECT_EQ(*document.at("oneSignalIdRussia").stringValue(), "push-quiet");
}

TEST(AccountChanges, WithoutAUserNothingIsWrittenAndTheAnswerStillComes) {
    Changes phone("changes-signed-out");
    // Makes sure the test starts without a user, whatever state the device came up in.
    if (phone.device.auth->currentUser()) (void)phone.device.auth->signOut();
    // These kinds are built without any payload. With no user they end once and without a failure,
    // unlike syncUserDocument() and saveOnboardingAnswers(), which report one. run() checks the
    // single answer for each kind.
    for (auto kind : {AccountChangeState::Kind::auth, AccountChangeState::Kind::language,
                      AccountChangeState::Kind::oneSignalID, AccountChangeState::Kind::deepLinkParams}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_FALSE(phone.run(AccountChangeState::of(kind)));
    }
    // The auth change was among the kinds sent, so this shows that analytics is not told of a
    // sign-in when there is no user.
    EXPECT_TRUE(phone.identified.empty());
}

TEST(AccountChanges, TheSyncMarkerIsClearedBySuccessAndOnlyAnOlderOneByFailure) {
    Changes phone("changes-marker");
    // Reads the marker straight from the stored defaults each time, so the checks see what the
    // service left there rather than a remembered value.
    const auto marker = [&] {
        return phone.settings->defaults()->date(zova::UserSettingsKey::shouldSyncUserTimestamp);
    };
    const auto mark = [&](foundation::Date date) {
        phone.settings->set(foundation::PropertyList(date), zova::UserSettingsKey::shouldSyncUserTimestamp);
    };
    // Signed out, the sync fails: an older marker goes, a newer one stays for the next sync.
    if (phone.device.auth->currentUser()) (void)phone.device.auth->signOut();
    // A marker from a minute ago was set before this sync began. The failed sync still clears it,
    // and the expected result of the wait is therefore an error.
    mark(foundation::Date::now() - 60.0);
    EXPECT_TRUE(
        cloudtest::wait<Failure>([&](auto done) { phone.service->syncUserDocument(std::move(done)); }));
    EXPECT_FALSE(marker());
    // An hour ahead stands for a marker set while the sync was already running. Clearing it on
    // failure would lose the request for the next sync.
    mark(foundation::Date::now() + 3600.0);
    EXPECT_TRUE(
        cloudtest::wait<Failure>([&](auto done) { phone.service->syncUserDocument(std::move(done)); }));
    EXPECT_TRUE(marker());

    phone.device.signUp("marker@example.com", "secret-marker-1");
    // The marker an hour ahead is still in place from the step above. Success clears it although
    // it is newer than this sync, so the comparison of dates matters for failures alone.
    EXPECT_FALSE(
        cloudtest::wait<Failure>([&](auto done) { phone.service->syncUserDocument(std::move(done)); }));
    EXPECT_FALSE(marker());
}

TEST(AccountChanges, TheAffirmationGoalFollowsThePersonalGoalAnswer) {
    Changes phone("changes-goal");
    phone.device.signUp("goal@example.com", "secret-goal-1");
    const auto path = "users/" + phone.device.auth->currentUser()->uid();
    // The trailing true merges into the document that is already there, whereas the later write
    // without it replaces the content.
    phone.device.set(path, {{"onboarding", cloud::Value::Map{{"personalGoal", "sleep"}}}}, true);
    ASSERT_TRUE(cloudtest::wait<std::optional<zova::UserAccount>>(
        [&](auto done) { phone.service->fetchAccount(cloud::FirestoreSource::server, std::move(done)); }));
    // fetchAccount() alone has updated the goal; the test makes no separate call to
    // syncAffirmationGoal().
    EXPECT_EQ(phone.settings->affirmationGoal(), "sleep");
    // This write replaces the document, so the stored personalGoal is gone and not merely left
    // unmentioned. The next fetch must then remove the "sleep" saved in the settings, or the old
    // goal would outlive its answer.
    phone.device.set(path, {{"onboarding", cloud::Value::Map{{"gender", "female"}}}});
    ASSERT_TRUE(cloudtest::wait<std::optional<zova::UserAccount>>(
        [&](auto done) { phone.service->fetchAccount(cloud::FirestoreSource::server, std::move(done)); }));
    EXPECT_FALSE(phone.settings->affirmationGoal());
}

TEST(AccountChanges, OnboardingAnswersMergeIntoTheDocumentOfTheSignedInUserOnly) {
    using zova::OnboardingQuestionID;
    Changes phone("changes-onboarding");
    auto save = [&](const zova::OnboardingAnswers& answers) {
        return cloudtest::wait<Failure>(
            [&](auto done) { phone.service->saveOnboardingAnswers(answers, std::move(done)); });
    };
    // Run before the sign-up below, because it needs a device without a user. The completion must
    // still come, carrying the error.
    const auto nobody = save({{OnboardingQuestionID::personalGoal, "sleep"}});
    EXPECT_TRUE(nobody.has_value()) << "without a user the save fails and says so";

    phone.device.signUp("onboarding@example.com", "secret-onboarding-1");
    // Reads the saved answers back from the server as plain text pairs. A document without the map
    // gives an empty result, so a lost save shows up as a difference in the comparison.
    const auto answers = [&] {
        std::map<std::string, std::string> found;
        const auto data = phone.document();
        const auto map = data.find("onboarding");
        if (map == data.end() || !map->second.mapValue()) return found;
        for (const auto& [key, value] : *map->second.mapValue())
            if (value.stringValue()) found[key] = *value.stringValue();
        return found;
    };
    EXPECT_FALSE(
        save({{OnboardingQuestionID::personalGoal, "sleep"}, {OnboardingQuestionID::sleepIssues, "often"}})
            .has_value());
    EXPECT_EQ(answers(),
              (std::map<std::string, std::string>{{"personalGoal", "sleep"}, {"sleepIssues", "often"}}));
    // A later save changes its answers and keeps the others.
    EXPECT_FALSE(save({{OnboardingQuestionID::personalGoal, "stress"}}).has_value());
    EXPECT_EQ(answers(),
              (std::map<std::string, std::string>{{"personalGoal", "stress"}, {"sleepIssues", "often"}}));

    // The answers held in memory set the affirmation goal, and its absence removes it.
    phone.service->setOnboardingAnswers({{OnboardingQuestionID::personalGoal, "focus"}});
    phone.service->syncAffirmationGoal();
    EXPECT_EQ(phone.settings->affirmationGoal(), "focus");
    phone.service->setOnboardingAnswers({{OnboardingQuestionID::experience, "aLot"}});
    phone.service->syncAffirmationGoal();
    EXPECT_FALSE(phone.settings->affirmationGoal());
}
