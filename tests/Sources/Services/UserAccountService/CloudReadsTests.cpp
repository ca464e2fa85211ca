// The account service's reads over the embedded back end: the recently listened ids (newest
// 100 records, each id once), the last habit activity from the user's own moods, and the merge
// of the onboarding answers kept on the device.
#include <gtest/gtest.h>

#include "CloudTestSupport.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/DocumentReference.hpp"
#include "cloud/Timestamp.hpp"
#include "cloud/User.hpp"
#include "cloud/WriteBatch.hpp"
#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"

using zova::UserAccountService;
using Failure = std::optional<foundation::Error>;

namespace {

// A device and an account service without an analytics callback. uid() reads the current user
// directly, so it may be called only after a sign-in.
struct Reader {
    cloudtest::Device device;
    std::shared_ptr<zova::UserSettings> settings = std::make_shared<zova::UserSettings>();
    std::shared_ptr<UserAccountService> service;

    explicit Reader(const std::string& name) : device(cloudtest::Device::make(name)) {
        service = UserAccountService::make({device.auth, device.db, nullptr, settings, std::nullopt, {}, {}});
    }
    std::string uid() const { return device.auth->currentUser()->uid(); }
};

// Builds a completed listening record; only the meditation and the time vary between the records
// of a test.
zova::ListenedActivityModel listening(const std::string& id, double at) {
    zova::ListenedActivityModel record;
    record.meditationId = id;
    record.date = foundation::Date{at};
    record.completed = true;
    return record;
}

}  // namespace

TEST(CloudReads, RecentlyListenedIdsComeFromTheNewest100RecordsEachOnce) {
    Reader reader("reads-listened");
    reader.device.signUp("reads-listened@example.com", "secret-reads-1");
    auto batch = reader.device.db->batch();
    // 150 records, newest last: the 50 oldest have ids that must not appear.
    for (int i = 0; i < 150; ++i) {
        // The 100 newest records, 50 to 149, share seven ids, so each id occurs many times. Any
        // "old-" id in the answer would mean that the reading went beyond the newest 100.
        const auto id = i < 50 ? "old-" + std::to_string(i) : "m-" + std::to_string(i % 7);
        // Records lie a minute apart, so no two dates tie. The document names are plain numbers,
        // whose text order puts "149" before "15", so the expected order can come only from the
        // dates.
        const auto record = listening(id, 1'767'000'000 + i * 60);
        batch.setData(
            record.dictionary(),
            reader.device.db->document("users/" + reader.uid() + "/listenedActivity/" + std::to_string(i)));
    }
    // All 150 records are committed together before the read starts, so the service cannot see a
    // part of them.
    ASSERT_FALSE(cloudtest::wait<Failure>([&](auto done) { batch.commit(std::move(done)); }));
    auto ids = cloudtest::wait<std::expected<std::vector<std::string>, foundation::Error>>(
        [&](auto done) { reader.service->recentlyListenedMeditationIDs(std::move(done)); });
    ASSERT_TRUE(ids);
    // Newest first: record 149 is "m-2", 148 "m-1", 147 "m-0", 146 "m-6" …
    EXPECT_EQ(*ids, (std::vector<std::string>{"m-2", "m-1", "m-0", "m-6", "m-5", "m-4", "m-3"}));
}

TEST(CloudReads, TheLastHabitActivityIsTheNewestHabitMoodOfTheUserElseTheCreationDate) {
    Reader reader("reads-moods");
    reader.device.signUp("reads-moods@example.com", "secret-moods-1");
    using Answer = std::expected<std::optional<foundation::Date>, foundation::Error>;
    const auto last = [&] {
        return cloudtest::wait<Answer>(
            [&](auto done) { reader.service->lastHabitActivityDate(std::move(done)); });
    };
    // Taken from the user's own metadata to be compared with the answer given while there are no
    // moods at all.
    const auto created = reader.device.auth->currentUser()->metadata().creationDate;
    auto none = last();
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, created);

    // Writes a mood in the stored form the service reads. The document name joins the uid and the
    // seconds, and the authUID field names the owner.
    const auto mood = [&](double at, std::vector<cloud::Value> tags) {
        const auto seconds = static_cast<std::int64_t>(at);
        reader.device.set("moods/" + reader.uid() + "_" + std::to_string(seconds),
                          {{"timestamp", cloud::Timestamp(foundation::Date{at})},
                           {"mood", "🙂"},
                           {"comment", ""},
                           {"tags", cloud::Value::Array(std::move(tags))},
                           {"authUID", reader.uid()}});
    };
    mood(1'767'000'000, {"smoking"});
    // One habit tag among others is enough. This mood is newer than the smoking one, so its date
    // is the answer whichever habit it names.
    mood(1'767'100'000, {"alcohol", "work"});
    mood(1'767'200'000, {"work"});  // newest, but no habit
    // A mood with a variation selector is no record: skipped, the others read newest first.
    reader.device.set("moods/" + reader.uid() + "_1767300000",
                      {{"timestamp", cloud::Timestamp(foundation::Date{1'767'300'000})},
                       {"mood", "\U0001F642\uFE0F"},
                       {"comment", ""},
                       {"tags", cloud::Value::Array{cloud::Value("alcohol")}},
                       {"authUID", reader.uid()}});
    auto found = last();
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, foundation::Date{1'767'100'000});
    const auto moods = cloudtest::wait<std::expected<std::vector<zova::MoodTrackerModel>, foundation::Error>>(
        [&](auto done) { reader.service->fetchMoods(std::move(done)); });
    ASSERT_TRUE(moods);
    // Four moods are stored and three come back: the unreadable one is left out without failing
    // the whole read.
    ASSERT_EQ(moods->size(), 3u);
    // The front is the newest readable mood, tagged with work, although the habit search above
    // passed over it. fetchMoods() does not filter by habit.
    EXPECT_EQ(moods->front().tags, std::vector{zova::RateSessionTag::work});
    EXPECT_EQ(moods->back().date, foundation::Date{1'767'000'000});
}

TEST(CloudReads, DeviceAnswersTheAccountLacksAreUploadedAndTheirCopiesRemoved) {
    Reader reader("reads-onboarding");
    reader.device.signUp("reads-onboarding@example.com", "secret-onboarding-1");
    reader.device.set("users/" + reader.uid(),
                      {{"onboarding", cloud::Value::Map{{"personalGoal", "stress"}}}});
    // Puts three answers on the device, one for each outcome: already answered in the cloud,
    // missing there, and not really answered.
    const auto keep = [&] {
        reader.settings->setOnboardingAnswer("sleep", "personalGoal");  // the cloud's "stress" wins
        reader.settings->setOnboardingAnswer("female", "gender");       // missing in the cloud
        reader.settings->setOnboardingAnswer("notAnswered", "age");     // never uploaded
    };
    // Fetches the account first, because syncOnboardingAnswers() decides what to upload by
    // comparing the device's answers with the account it is given.
    const auto sync = [&] {
        auto account = cloudtest::wait<std::optional<zova::UserAccount>>([&](auto done) {
            reader.service->fetchAccount(cloud::FirestoreSource::server, std::move(done));
        });
        bool done = false;
        reader.service->syncOnboardingAnswers(account, [&] { done = true; });
        EXPECT_TRUE(cloudtest::runUntil([&] { return done; }));
    };

    // Signed out between the read and the upload: the write fails and the copies stay.
    keep();
    // The account is read while still signed in, so it is present and shows that gender is
    // missing. What fails afterwards is therefore the upload, not the read.
    auto account = cloudtest::wait<std::optional<zova::UserAccount>>(
        [&](auto done) { reader.service->fetchAccount(cloud::FirestoreSource::server, std::move(done)); });
    const auto password = "secret-onboarding-1";
    (void)reader.device.auth->signOut();
    bool done = false;
    reader.service->syncOnboardingAnswers(account, [&] { done = true; });
    // The completion comes after a failed upload too, so a caller waiting for it is not held up.
    ASSERT_TRUE(cloudtest::runUntil([&] { return done; }));
    // Removing the copy before the write had succeeded would lose the answer for good, as the
    // cloud does not have it yet.
    EXPECT_EQ(reader.settings->onboardingAnswer("gender"), "female");

    reader.device.signIn("reads-onboarding@example.com", password);
    // keep() is not called again: this sync works with the copies that survived the failed
    // attempt, which proves that they can still be uploaded.
    sync();
    // All three copies go after the successful sync, including the two that were not uploaded.
    // Otherwise they would be compared again at each later sync.
    EXPECT_FALSE(reader.settings->onboardingAnswer("gender"));
    EXPECT_FALSE(reader.settings->onboardingAnswer("age"));
    EXPECT_FALSE(reader.settings->onboardingAnswer("personalGoal"));
    auto stored = reader.device.get("users/" + reader.uid(), cloud::FirestoreSource::server);
    ASSERT_TRUE(stored && stored->data());
    const auto& onboarding = *stored->data()->at("onboarding").mapValue();
    EXPECT_EQ(*onboarding.at("personalGoal").stringValue(), "stress");
    EXPECT_EQ(*onboarding.at("gender").stringValue(), "female");
    EXPECT_FALSE(onboarding.contains("age"));
    EXPECT_EQ(reader.service->personalGoal(), "stress");
    // "stress" is an ordinary goal, so it counts as no habit.
    EXPECT_FALSE(reader.service->hasHabitGoal());
}

// A missing account document is read again a second later, in case it is on its way from
// elsewhere; not for an anonymous account this device made in this run of the app, which no
// other writer knows.
TEST(CloudReads, OnlyAnAccountMadeInThisRunSkipsTheWaitForAMissingDocument) {
    // One row for each side of the launch time. The second flag says whether an answer is expected
    // before the one-second wait for a re-read is over.
    struct Case {
        const char* name;
        bool accountMadeBeforeLaunch;
        bool answeredBeforeARetry;
    };
    for (const Case& c : {Case{"made-in-this-run", false, true}, Case{"made-before", true, false}}) {
        SCOPED_TRACE(c.name);
        // The name of the row is part of the device name, so the second pass does not meet the
        // user of the first.
        auto device = cloudtest::Device::make(std::string("reads-retry-") + c.name);
        using SignedIn = std::expected<cloud::AuthDataResult, foundation::Error>;
        auto signIn = [&] {
            const auto signedIn = cloudtest::wait<SignedIn>(
                [&](auto done) { device.auth->signInAnonymously(std::move(done)); });
            ASSERT_TRUE(signedIn.has_value());
        };
        if (c.accountMadeBeforeLaunch) signIn();
        // The order of sign-in and this time stamp is the whole difference between the rows. An
        // account made after it belongs to this run; one made before it might have a document
        // still on its way.
        const auto launchedAt = foundation::Clock::shared()->date();
        if (!c.accountMadeBeforeLaunch) signIn();
        // The launch time is passed in as the last value, so the test decides what counts as this
        // run. There are no settings here, and the read has to work without them.
        auto service = UserAccountService::make(
            {device.auth, device.db, nullptr, nullptr, std::nullopt, {}, {}, launchedAt});
        // Two layers of optional keep two questions apart: the outer one tells whether the answer
        // has come, the inner one whether it holds an account.
        std::optional<std::optional<zova::UserAccount>> account;
        service->fetchAccount(cloud::FirestoreSource::server,
                              [&](auto answer) { account = std::move(answer); });
        // Less than the second a re-read waits.
        foundation::RunLoop::main().runUntil([&] { return account.has_value(); },
                                             std::chrono::milliseconds(900));
        EXPECT_EQ(account.has_value(), c.answeredBeforeARetry);
        // For the older account this waits through the re-read, so the answer must still come,
        // merely later.
        ASSERT_TRUE(cloudtest::runUntil([&] { return account.has_value(); }));
        // The outer optional is filled by now, so this looks at the inner one: no document was
        // written in either row, and both must end without an account.
        EXPECT_FALSE(*account);
    }
}
