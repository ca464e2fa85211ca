// The document store as two devices of one user see it: each other's writes and listener
// events, the offline cache and its queue of pending writes, ownership, queries, batches and
// field transforms.
#include <gtest/gtest.h>

#include <fstream>

#include "CloudTestSupport.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/QueryFilter.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/DocumentServer.hpp"

using cloud::DocumentData;
using cloud::FieldValue;
using cloud::FirestoreErrorCode;
using cloud::FirestoreSource;
using cloud::Timestamp;
using cloud::Value;
using cloudtest::Device;
using cloudtest::wait;
using Failure = std::optional<foundation::Error>;
using Snapshot = std::expected<cloud::DocumentSnapshot, foundation::Error>;
using Results = std::expected<cloud::QuerySnapshot, foundation::Error>;

namespace {

// The overloads reduce each kind of outcome to a number, with 0 for success, so one EXPECT_EQ
// checks a write's optional error, a read's expected result or a named error code.
long code(const Failure& failure) { return failure ? failure->code : 0; }
template <class T>
long code(const std::expected<T, foundation::Error>& result) {
    return result ? 0 : result.error().code;
}
long code(FirestoreErrorCode value) { return static_cast<long>(value); }

// What the server itself holds, bypassing every client cache.
std::optional<DocumentData> onServer(const std::string& path) {
    // Opens the back-end file directly and reads as the back end itself, so ownership rules for
    // users do not hide a document. The result is empty when the file does not open, the read
    // fails or the document is missing, so an empty answer alone does not tell these apart.
    auto database = cloud::backend::BackendDatabase::open(cloudtest::sharedBackend());
    if (!database) return std::nullopt;
    cloud::backend::DocumentServer server(*database);
    auto document = server.get(cloud::backend::Caller::backend(), path);
    if (!document || !*document) return std::nullopt;
    return (*document)->data;
}

// One number fixes both the sort key and the content: activity(300) is dated 300 s after the epoch
// and has meditationId "m300".
DocumentData activity(int seconds, bool completed = true) {
    return {{"date", Timestamp(seconds, 0)},
            {"completed", completed},
            {"meditationId", "m" + std::to_string(seconds)}};
}

// Gives each test two devices signed in to one account. The phone's sign-up has to come first,
// since it creates the account that the tablet signs in to and supplies the uid used in paths.
class FirestoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        uid_ = phone_.signUp("ada@example.com", "secret-ada-1")->uid();
        tablet_.signIn("ada@example.com", "secret-ada-1");
    }
    // Without an argument this is the account document. A path below it must bring its own leading
    // slash, because the parts are simply joined.
    std::string userPath(const std::string& rest = {}) const { return "users/" + uid_ + rest; }

    Device phone_ = Device::make("phone");
    Device tablet_ = Device::make("tablet");
    std::string uid_;
};

}  // namespace

TEST_F(FirestoreTest, TwoDevicesSeeEachOthersWritesAndListenerEvents) {
    std::vector<cloud::QuerySnapshot> events;
    // The query is newest first and keeps two documents, so a write can both enter the window and
    // push an older document out.
    auto registration = tablet_.db->collection(userPath("/listenedActivity"))
                            .order("date", true)
                            .limit(2)
                            .addSnapshotListener([&](Results result) {
                                ASSERT_TRUE(result) << result.error().localizedDescription;
                                events.push_back(*result);
                            });
    // Waiting for the first, empty event makes sure the listener is running before the phone
    // writes, so the later events come from those writes.
    ASSERT_TRUE(cloudtest::runUntil([&] { return !events.empty(); }));
    EXPECT_TRUE(events.back().isEmpty());

    // Written out of date order on purpose: the window goes from 100 to 300, 100 and ends as 300,
    // 200.
    for (int seconds : {100, 300, 200}) {
        ASSERT_EQ(code(phone_.set(userPath("/listenedActivity/" + std::to_string(seconds)), activity(seconds),
                                  true)),
                  0);
    }
    // A count of two is not enough to wait for, since 300 and 100 already fill the window before
    // 200 arrives. The second place must have become 200.
    ASSERT_TRUE(cloudtest::runUntil(
        [&] { return events.back().count() == 2 && events.back().documents[1].documentID() == "200"; }));
    EXPECT_EQ(events.back().documents[0].documentID(), "300");
    EXPECT_FALSE(events.back().metadata.isFromCache);
    EXPECT_FALSE(events.back().metadata.hasPendingWrites);

    // And back: the phone hears the tablet's change to the account document.
    std::vector<cloud::DocumentSnapshot> accountEvents;
    auto accountListener = phone_.db->document(userPath()).addSnapshotListener([&](Snapshot snapshot) {
        ASSERT_TRUE(snapshot);
        accountEvents.push_back(*snapshot);
    });
    // No wait for a first event is needed here: whether the listener starts before or after this
    // write, its latest event ends up showing "de".
    ASSERT_EQ(code(tablet_.set(userPath(), {{"lang", "de"}}, true)), 0);
    ASSERT_TRUE(cloudtest::runUntil(
        [&] { return !accountEvents.empty() && accountEvents.back().get("lang") == Value("de"); }));

    // A removed listener hears nothing more.
    registration->remove();
    const auto heard = events.size();
    // Activity 400 is newer than both documents in the window, so a listener still in place would
    // have to report it.
    ASSERT_EQ(code(phone_.set(userPath("/listenedActivity/400"), activity(400))), 0);
    // The condition cannot come true, so this runs the loop for a full second and gives a stray
    // event time to show up.
    cloudtest::runUntil([] { return false; }, std::chrono::seconds(1));
    EXPECT_EQ(events.size(), heard);
    accountListener->remove();
}

// Follows one write through its stages: shown locally with a pending mark while the server is
// away, then confirmed by the server with the same value and no mark.
TEST_F(FirestoreTest, OwnWritesShowAtOnceAndThePendingMarkClearsWhenTheServerHasThem) {
    std::vector<cloud::DocumentSnapshot> events;
    // The true matters for the end of the test: the last change awaited there is in the metadata
    // alone, as the value is 60 before and after the server confirms it.
    auto listener = phone_.db->document(userPath()).addSnapshotListener(true, [&](Snapshot snapshot) {
        ASSERT_TRUE(snapshot);
        events.push_back(*snapshot);
    });
    // Waits for an answer from the server, not the cache, before going offline, so the document is
    // known to be missing and the increment starts from nothing.
    ASSERT_TRUE(
        cloudtest::runUntil([&] { return !events.empty() && !events.back().metadata().isFromCache; }));
    EXPECT_FALSE(events.back().exists());

    // Success is reported as an empty error, so a separate flag is needed to tell that the
    // completion has run at all.
    Failure written = foundation::Error{};
    bool completed = false;
    {
        // The server is away just for this block. Leaving it is what lets the queued write go out.
        cloudtest::ServerOffline offline;
        phone_.db->document(userPath())
            .setData({{"secondsListened", FieldValue::increment(std::int64_t{60})}}, true,
                     [&](Failure error) {
                         written = std::move(error);
                         completed = true;
                     });
        // The event comes while the server is away, so it is built from the client's own view:
        // incrementing a missing field by 60 gives 60.
        ASSERT_TRUE(cloudtest::runUntil([&] { return events.back().exists(); }));
        EXPECT_EQ(events.back().get("secondsListened"), Value(60));
        EXPECT_TRUE(events.back().metadata().hasPendingWrites);

        auto cached = phone_.get(userPath(), FirestoreSource::cache);
        ASSERT_TRUE(cached);
        EXPECT_EQ(cached->get("secondsListened"), Value(60));
        // The default source falls back to the cache when the server cannot be reached. Asking for
        // the server explicitly reports unavailable instead, even though the cache has the
        // document.
        auto fallback = phone_.get(userPath());
        ASSERT_TRUE(fallback);
        EXPECT_TRUE(fallback->metadata().isFromCache);
        EXPECT_EQ(code(phone_.get(userPath(), FirestoreSource::server)),
                  code(FirestoreErrorCode::unavailable));
        // A write's completion stands for the server's acceptance and not for the local change, so
        // a second of running the loop must not bring it.
        cloudtest::runUntil([] { return false; }, std::chrono::seconds(1));
        EXPECT_FALSE(completed);
        EXPECT_FALSE(onServer(userPath()));
    }
    // Nothing is sent again by hand: the client retries its queue once the server can be reached.
    ASSERT_TRUE(cloudtest::runUntil([&] { return completed; }));
    EXPECT_EQ(code(written), 0);
    // The completion and the listener's event are separate callbacks, so the cleared mark needs a
    // wait of its own.
    ASSERT_TRUE(cloudtest::runUntil(
        [&] { return !events.back().metadata().hasPendingWrites && !events.back().metadata().isFromCache; }));
    EXPECT_EQ(events.back().get("secondsListened"), Value(60));
    EXPECT_EQ(onServer(userPath())->at("secondsListened"), Value(60));
    listener->remove();
}

TEST_F(FirestoreTest, OfflineWritesSurviveARestartAndArriveLater) {
    // Both launches use this folder, as the queue and the signed-in account have to be found again
    // there.
    const auto folder = foundation::FileManager::dataRoot() / "devices" / "watch";
    {
        auto watch = Device::make("watch", folder);
        watch.signIn("ada@example.com", "secret-ada-1");
        // Declared after the watch, so it is destroyed first and the server is back a moment
        // before the watch goes. Disabling the network at the end of the block keeps the queued
        // writes from slipping out in that gap.
        cloudtest::ServerOffline offline;
        for (int seconds : {10, 20}) {
            watch.db->document(userPath("/listenedActivity/" + std::to_string(seconds)))
                .setData(activity(seconds), true);
        }
        // Reading from the cache confirms that the write was taken in locally before the app ends.
        auto cached = watch.get(userPath("/listenedActivity/20"), FirestoreSource::cache);
        ASSERT_TRUE(cached && cached->exists());
        // The app ends here: nothing reached the server.
        wait<Failure>([&](auto done) { watch.db->disableNetwork(std::move(done)); });
    }
    EXPECT_FALSE(onServer(userPath("/listenedActivity/10")));

    // The app name is new and the folder is the old one, so what carries over comes from the files
    // and not from an instance still in memory.
    auto relaunched = Device::make("watch-relaunched", folder);
    // There is no sign-in here: the account has to be restored from the folder, and the queued
    // writes need it to pass the ownership rules.
    ASSERT_TRUE(relaunched.auth->currentUser());
    // Returns once the queue left by the first launch has been accepted, so the server can be
    // checked straight away.
    ASSERT_EQ(code(wait<Failure>([&](auto done) { relaunched.db->waitForPendingWrites(std::move(done)); })),
              0);
    ASSERT_TRUE(onServer(userPath("/listenedActivity/10")));
    EXPECT_EQ(onServer(userPath("/listenedActivity/20"))->at("meditationId"), Value("m20"));
    auto seen = tablet_.get(userPath("/listenedActivity/20"), FirestoreSource::server);
    ASSERT_TRUE(seen && seen->exists());
}

// Tries another user's documents by read, write and query. Account documents belong to the uid in
// their path, and moods to the uid they carry.
TEST_F(FirestoreTest, OwnershipRefusesAnotherUsersDocuments) {
    auto stranger = Device::make("stranger");
    const auto strangerId = stranger.signUp("bob@example.com", "secret-bob-1")->uid();
    ASSERT_EQ(code(stranger.set("users/" + strangerId, {{"lang", "en"}})), 0);

    EXPECT_EQ(code(phone_.get("users/" + strangerId)), code(FirestoreErrorCode::permissionDenied));
    EXPECT_EQ(code(phone_.set("users/" + strangerId + "/listenedActivity/1", activity(1))),
              code(FirestoreErrorCode::permissionDenied));
    // The refused write does not linger in the phone's cache.
    EXPECT_EQ(code(phone_.get("users/" + strangerId + "/listenedActivity/1", FirestoreSource::cache)),
              code(FirestoreErrorCode::unavailable));
    // The stranger's account document still holds its one field, `lang`.
    EXPECT_EQ(onServer("users/" + strangerId)->size(), 1u);

    const DocumentData mood = {
        {"mood", "🙂"}, {"comment", ""}, {"tags", Value::Array{}}, {"timestamp", Timestamp(5, 0)}};
    // The two moods differ in whose uid they carry: `own` names the phone's user and `claimed` the
    // stranger, each stored under an id that starts with the same uid.
    auto own = mood;
    own["authUID"] = uid_;
    auto claimed = mood;
    claimed["authUID"] = strangerId;
    ASSERT_EQ(code(phone_.set("moods/" + uid_ + "_5", own, true)), 0);
    EXPECT_EQ(code(phone_.set("moods/" + strangerId + "_5", claimed, true)),
              code(FirestoreErrorCode::permissionDenied));
    // The same data that was refused from the phone is accepted from the stranger, so the refusal
    // depends on who is writing and not on the content.
    auto strangersMood = claimed;
    ASSERT_EQ(code(stranger.set("moods/" + strangerId + "_6", strangersMood)), 0);
    EXPECT_EQ(code(phone_.get("moods/" + strangerId + "_6")), code(FirestoreErrorCode::permissionDenied));

    // A query that could return other users' moods is refused as a whole, not trimmed down to the
    // caller's own. The server source keeps a cached answer from standing in.
    auto everyone = wait<Results>([&](auto done) {
        phone_.db->collection("moods/").getDocuments(FirestoreSource::server, std::move(done));
    });
    EXPECT_EQ(code(everyone), code(FirestoreErrorCode::permissionDenied));
    // Filtering on the caller's own uid is what makes the query allowed. The server holds two
    // moods by now, one from each user, and one comes back.
    auto mine = wait<Results>([&](auto done) {
        phone_.db->collection("moods/")
            .whereField("authUID", cloud::isEqualTo(uid_))
            .order("timestamp", true)
            .getDocuments(std::move(done));
    });
    ASSERT_TRUE(mine);
    ASSERT_EQ(mine->count(), 1u);
    EXPECT_EQ(mine->documents[0].documentID(), uid_ + "_5");
}

// A device that has not signed in is refused both ways, and the back end is checked too, so the
// refusal cannot be the client's message alone.
TEST_F(FirestoreTest, NoWriteWithoutASignedInUser) {
    auto signedOut = Device::make("signed-out");
    EXPECT_EQ(code(signedOut.set("users/nil", {{"lang", "en"}}, true)),
              code(FirestoreErrorCode::permissionDenied));
    EXPECT_EQ(code(signedOut.get("users/nil", FirestoreSource::server)),
              code(FirestoreErrorCode::permissionDenied));
    EXPECT_FALSE(onServer("users/nil"));
}

TEST_F(FirestoreTest, ReadsFromEachSourceWithTheStoresErrorCodes) {
    // A missing document is a successful read whose snapshot does not exist, not an error.
    auto missing = phone_.get(userPath("/listenedActivity/1"), FirestoreSource::server);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->exists());
    EXPECT_FALSE(missing->metadata().isFromCache);
    // Now known to be missing, the cache can answer too.
    auto cachedMissing = phone_.get(userPath("/listenedActivity/1"), FirestoreSource::cache);
    ASSERT_TRUE(cachedMissing);
    EXPECT_FALSE(cachedMissing->exists());
    // Activity 2 has not been read before, so the cache cannot tell whether it exists and answers
    // unavailable. Activity 1 above was known to be missing, which is an answer.
    EXPECT_EQ(code(phone_.get(userPath("/listenedActivity/2"), FirestoreSource::cache)),
              code(FirestoreErrorCode::unavailable));
    {
        cloudtest::ServerOffline offline;
        // A path not used before leaves the default source nothing to fall back on, so being
        // offline surfaces as an error.
        EXPECT_EQ(code(phone_.get(userPath("/listenedActivity/3"))), code(FirestoreErrorCode::unavailable));
    }
    // The account document has not been written in this test, and an update does not create one.
    auto update = wait<Failure>([&](auto done) {
        phone_.db->document(userPath()).updateData({{"lang", "en"}}, std::move(done));
    });
    EXPECT_EQ(code(update), code(FirestoreErrorCode::notFound));
    // A path with a single segment names a collection. The mistake is reported through the
    // completion like other failures.
    auto badPath = wait<Failure>([&](auto done) {
        phone_.db->document("users").setData({{"a", 1}}, std::move(done));
    });
    EXPECT_EQ(code(badPath), code(FirestoreErrorCode::invalidArgument));
}

// Stores 120 activities of which every third is not completed, leaving 120 - 40 = 80 completed,
// and then asks for them from the server and from the cache.
TEST_F(FirestoreTest, QueriesFilterOrderAndLimitOnServerAndCache) {
    auto batch = phone_.db->batch();
    for (int seconds = 1; seconds <= 120; ++seconds) {
        batch.setData(activity(seconds, seconds % 3 != 0),
                      phone_.db->document(userPath("/listenedActivity/" + std::to_string(seconds))));
    }
    ASSERT_EQ(code(wait<Failure>([&](auto done) { batch.commit(std::move(done)); })), 0);

    // The limit of 100 applied newest first returns 120 down to 21. The trailing slash in the
    // collection path makes no difference: the next query leaves it out and reaches the same
    // documents.
    auto query = tablet_.db->collection(userPath("/listenedActivity/")).order("date", true).limit(100);
    auto newest =
        wait<Results>([&](auto done) { query.getDocuments(FirestoreSource::server, std::move(done)); });
    ASSERT_TRUE(newest);
    ASSERT_EQ(newest->count(), 100u);
    EXPECT_EQ(newest->documents.front().documentID(), "120");
    EXPECT_EQ(newest->documents.back().documentID(), "21");

    auto completed = tablet_.db->collection(userPath("/listenedActivity"))
                         .whereField("completed", cloud::isEqualTo(true))
                         .order("date", true);
    // This read also fills the tablet's cache. The limited query brought just 66 of the completed
    // activities, those from 21 up, and this one adds the 14 below.
    auto fromServer = wait<Results>([&](auto done) { completed.getDocuments(std::move(done)); });
    ASSERT_TRUE(fromServer);
    EXPECT_EQ(fromServer->count(), 80u);
    // The cache has to filter and order by itself. The newest activity, 120, is divisible by 3 and
    // so not completed, which puts 119 first.
    auto fromCache =
        wait<Results>([&](auto done) { completed.getDocuments(FirestoreSource::cache, std::move(done)); });
    ASSERT_TRUE(fromCache);
    EXPECT_TRUE(fromCache->metadata.isFromCache);
    ASSERT_EQ(fromCache->count(), 80u);
    EXPECT_EQ(fromCache->documents.front().documentID(), "119");

    // A document deleted elsewhere drops out of the other device's cached answers after a
    // server read.
    ASSERT_EQ(code(wait<Failure>([&](auto done) {
                  phone_.db->document(userPath("/listenedActivity/119")).deleteDocument(std::move(done));
              })),
              0);
    // The tablet did not make the deletion, so its cache learns of it when this read no longer
    // returns 119.
    ASSERT_TRUE(
        wait<Results>([&](auto done) { completed.getDocuments(FirestoreSource::server, std::move(done)); }));
    auto refreshed =
        wait<Results>([&](auto done) { completed.getDocuments(FirestoreSource::cache, std::move(done)); });
    ASSERT_TRUE(refreshed);
    EXPECT_EQ(refreshed->documents.front().documentID(), "118");
}

// The first write would be allowed on its own and the second is not, so finding the first one
// missing on the server shows that the batch is applied as a unit.
TEST_F(FirestoreTest, BatchesApplyAllOrNothing) {
    auto batch = phone_.db->batch();
    batch.setData({{"lang", "en"}}, phone_.db->document(userPath()), true);
    batch.setData({{"lang", "en"}}, phone_.db->document("users/somebody-else"), true);
    auto failed = wait<Failure>([&](auto done) { batch.commit(std::move(done)); });
    EXPECT_EQ(code(failed), code(FirestoreErrorCode::permissionDenied));
    EXPECT_FALSE(onServer(userPath()));

    // The writes apply in order, each on the result of the one before: the update needs an
    // existing document and finds the one the set has just made. Deleting an activity that does
    // not exist is not an error.
    auto second = phone_.db->batch();
    second.setData({{"lang", "en"}}, phone_.db->document(userPath()), true);
    second.updateData({{"onboarding.goal", "sleep"}}, phone_.db->document(userPath()));
    second.deleteDocument(phone_.db->document(userPath("/listenedActivity/1")));
    ASSERT_EQ(code(wait<Failure>([&](auto done) { second.commit(std::move(done)); })), 0);
    EXPECT_EQ(*onServer(userPath()),
              (DocumentData{{"lang", "en"}, {"onboarding", Value::Map{{"goal", "sleep"}}}}));
}

// Transforms are sent as operations and applied to what the server holds at that time, so neither
// device overwrites the other: 10 + 5 + 7 = 22.
TEST_F(FirestoreTest, TransformsFromTwoDevicesAddUp) {
    ASSERT_EQ(
        code(phone_.set(userPath(), {{"secondsListened", 10}, {"listenedIds", Value::Array{"a"}}}, true)), 0);
    // Neither this write nor the tablet's is waited for here, so the two are under way together
    // and may reach the server in either order.
    phone_.db->document(userPath())
        .setData({{"secondsListened", FieldValue::increment(std::int64_t{5})},
                  {"listenedIds", FieldValue::arrayUnion({"b"})}},
                 true);
    tablet_.db->document(userPath())
        .setData({{"secondsListened", FieldValue::increment(std::int64_t{7})},
                  {"listenedIds", FieldValue::arrayUnion({"c", "a"})},
                  {"lastListenedActivity", FieldValue::serverTimestamp()}},
                 true);
    // Both queues have to be empty before the check, as each device waits for its own writes
    // alone.
    ASSERT_EQ(code(wait<Failure>([&](auto done) { phone_.db->waitForPendingWrites(std::move(done)); })), 0);
    ASSERT_EQ(code(wait<Failure>([&](auto done) { tablet_.db->waitForPendingWrites(std::move(done)); })), 0);
    auto stored = onServer(userPath());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("secondsListened"), Value(22));
    auto ids = *stored->at("listenedIds").arrayValue();
    // Sorted because the order of "b" and "c" depends on which device's write arrived first. The
    // tablet's "a" was there already and is not added twice.
    std::ranges::sort(ids, [](const Value& a, const Value& b) { return Value::compare(a, b) < 0; });
    EXPECT_EQ(ids, (Value::Array{"a", "b", "c"}));
    EXPECT_EQ(stored->at("lastListenedActivity").type(), Value::Type::timestamp);

    auto removed = wait<Failure>([&](auto done) {
        phone_.db->document(userPath())
            .updateData({{"listenedIds", FieldValue::arrayRemove({"a"})}}, std::move(done));
    });
    ASSERT_EQ(code(removed), 0);
    // Removing "a" from the three ids leaves "b" and "c".
    EXPECT_EQ(onServer(userPath())->at("listenedIds").arrayValue()->size(), 2u);
}

// The broken file has to be in place before the device is made, and under the name the client uses
// for its cache. The client then starts with a new cache, so writing and reading from it work as
// usual.
TEST(FirestoreCache, ADamagedCacheIsMovedAsideAndTheStoreWorks) {
    const auto folder = foundation::FileManager::dataRoot() / "devices" / "damaged";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "firestore.sqlite") << "this is not a database, it was cut short by a crash";
    auto device = Device::make("damaged", folder);
    const auto uid = device.signUp("ada@example.com", "secret-ada-1")->uid();
    ASSERT_EQ(code(device.set("users/" + uid, {{"lang", "en"}})), 0);
    auto cached = device.get("users/" + uid, FirestoreSource::cache);
    ASSERT_TRUE(cached && cached->exists());
    // Looks for the old file under its new name. Just the prefix is compared, so the test does not
    // depend on what follows it.
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        keptAside = keptAside || entry.path().filename().string().starts_with("firestore.sqlite.corrupt-");
    }
    EXPECT_TRUE(keptAside);
}

// A queued write belongs to the user who made it. It waits through another user's session on the
// same device and goes out when its owner is back.
TEST_F(FirestoreTest, QueuedWritesGoOutOnlyWithTheirOwnUser) {
    {
        cloudtest::ServerOffline offline;
        phone_.db->document(userPath("/listenedActivity/5")).setData(activity(5), true);
        // Confirms that the write is in the local view, so its absence below is due to the change
        // of user.
        ASSERT_TRUE(phone_.get(userPath("/listenedActivity/5"), FirestoreSource::cache));
    }
    // Someone else signs in on the phone before the server is back: the write stays queued
    // and out of their view.
    ASSERT_TRUE(phone_.auth->signOut());
    phone_.signUp("bob@example.com", "secret-bob-1");
    EXPECT_EQ(code(phone_.get(userPath("/listenedActivity/5"), FirestoreSource::cache)),
              code(FirestoreErrorCode::unavailable));
    // The server can be reached and Bob is signed in, so for this second the queue could send.
    // Ada's write must still not arrive.
    cloudtest::runUntil([] { return false; }, std::chrono::seconds(1));
    EXPECT_FALSE(onServer(userPath("/listenedActivity/5")));

    ASSERT_TRUE(phone_.auth->signOut());
    phone_.signIn("ada@example.com", "secret-ada-1");
    // Signing in again is enough to send the write. The condition reads the back end itself on
    // each turn, so it does not depend on a client event.
    ASSERT_TRUE(cloudtest::runUntil([&] { return onServer(userPath("/listenedActivity/5")).has_value(); }));
}
