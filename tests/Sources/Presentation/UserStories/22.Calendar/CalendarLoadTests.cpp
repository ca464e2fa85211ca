// The calendar's load from the embedded back end: only the signed-in user's own moods and
// completed listening records, and an empty result without a signed-in user.
#include <gtest/gtest.h>

#include <chrono>

#include "Presentation/UserStories/22.Calendar/Presenter/CalendarDataSourceFactory.hpp"
#include "cloud/Auth.hpp"
#include "cloud/DocumentReference.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/User.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/UUID.hpp"

namespace {

using namespace zova;

// Keeps the main run loop turning while it waits, so that callbacks delivered there can arrive. It
// gives up after 20 seconds, and the callers treat a false result as a failure.
bool waitFor(const std::function<bool()>& condition) {
    return foundation::RunLoop::main().runUntil(condition, std::chrono::seconds(20));
}

// Waits for the write to be confirmed, so that a later load can count on the document. It has to
// return void because `ASSERT_TRUE` leaves the function with a plain return.
void write(const std::string& path, cloud::DocumentData data) {
    bool done = false;
    cloud::Firestore::firestore()->document(path).setData(data, false, [&](auto) { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
}

// Each id gets a card titled with the id itself, so no record drops out here for want of a card.
CalendarDataSourceFactory factory() {
    return CalendarDataSourceFactory({
        .firestore = cloud::Firestore::firestore(),
        .auth = cloud::Auth::auth(),
        .card = [](const std::optional<std::string>& longId, std::optional<std::int64_t>,
                   std::int64_t) -> std::optional<AppDomain::Card> {
            AppDomain::Card card;
            card.title = longId.value_or("");
            return card;
        },
        .moodTitle = [](MoodTrackerModel::MoodEmojiTag) { return std::string("Calm"); },
        .locale = foundation::Locale("en_GB"),
    });
}

// Turns the callback into a return value. The outer optional means "no answer yet", the inner
// expected holds either the result or the error.
std::expected<CalendarDataSourceFactory::Result, foundation::Error> load(CalendarDataSourceFactory& source) {
    std::optional<std::expected<CalendarDataSourceFactory::Result, foundation::Error>> answer;
    source.makeSections(foundation::Calendar::current(), false,
                        [&](auto result) { answer = std::move(result); });
    EXPECT_TRUE(waitFor([&] { return answer.has_value(); }));
    // Without an answer in time the caller gets an error, so its `has_value` check fails instead
    // of an empty optional being read.
    return answer ? std::move(*answer) : std::unexpected(foundation::Error{});
}

TEST(CalendarLoad, ReadsOnlyTheSignedInUsersOwnRecords) {
    bool signedIn = false;
    // A fresh UUID in the address gives every run an account of its own, with no records left from
    // earlier runs.
    cloud::Auth::auth()->createUser(foundation::UUID().uuidString() + "@example.com", "secret-Pass-1",
                                    [&](auto result) { signedIn = result.has_value(); });
    ASSERT_TRUE(waitFor([&] { return signedIn; }));
    const auto uid = cloud::Auth::auth()->currentUser()->uid();
    // An hour back, so the record dated a minute later below still lies in the past.
    const auto now = foundation::Date::now().addingTimeInterval(-3600);

    MoodTrackerModel mood;
    mood.date = now;
    auto own = mood.dictionary();
    // Moods of all users share one collection and are told apart by this field, while listening
    // records sit under the path of their user.
    own["authUID"] = cloud::Value(uid);
    write("moods/" + uid + "_1", own);
    auto foreign = mood.dictionary();
    foreign["authUID"] = cloud::Value(std::string("someone-else"));
    write("moods/someone-else_1", foreign);

    // One record object is changed and written three times: completed by this user, unfinished by
    // this user, completed by someone else. Only the first may show up.
    ListenedActivityModel record;
    record.meditationId = "breath";
    record.date = now;
    record.completed = true;
    write("users/" + uid + "/" + record.path(), record.dictionary());
    record.completed = false;
    record.date = now.addingTimeInterval(60);
    write("users/" + uid + "/" + record.path(), record.dictionary());
    record.completed = true;
    write("users/someone-else/" + record.path(), record.dictionary());

    auto source = factory();
    const auto result = load(source);
    ASSERT_TRUE(result.has_value());
    // Five documents were written. Dropping any one of the checks on owner or completion would
    // raise the count above two.
    ASSERT_EQ(result->history.size(), 2u) << "the own mood and the own completed session";
    for (const auto& row : result->history) {
        // The mood row is skipped, which leaves the session, whose title is its id.
        if (row.calendar().rawMoodModel) continue;
        EXPECT_EQ(row.calendar().title, "breath");
    }
    ASSERT_TRUE(cloud::Auth::auth()->signOut());
}

// Signs out first so that the test doesn't depend on what ran before it. Having no user is a
// normal, successful answer with one section, not an error.
TEST(CalendarLoad, WithoutASignedInUserTheResultIsEmpty) {
    (void)cloud::Auth::auth()->signOut();
    auto source = factory();
    const auto result = load(source);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->history.empty());
    ASSERT_EQ(result->sections.size(), 1u);
}

}  // namespace
