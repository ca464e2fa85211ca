// Mood records in the embedded back end: "moods/<uid>_<whole seconds>" with the record's four
// fields and the owner's id, nothing without a signed-in user, one document per user and second.
#include <gtest/gtest.h>

#include "../../../platform/cloud/CloudTestSupport.hpp"
#include "Services/MoodTracker/MoodRecordStore.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/User.hpp"

namespace zova {
namespace {

using cloudtest::Device;
using cloudtest::wait;
using Saved = std::expected<void, foundation::Error>;
using Mood = MoodTrackerModel::MoodEmojiTag;

// `at` counts seconds since 1970. The mood is the same in every record, so the stored emoji
// checked below is the one for anxiety.
MoodTrackerModel record(double at, std::string comment, std::vector<RateSessionTag> tags) {
    return {foundation::Date{at}, std::move(comment), Mood::anxiety, std::move(tags)};
}

TEST(CloudMoodRecordStore, WritesTheRecordUnderTheOwnerAndTheWholeSecondWithItsExactKeys) {
    auto phone = Device::make("phone");
    std::vector<std::string> failures;
    // Collects the paths given to the failure callback. It must stay empty to the end, so the
    // refused save may report its error through `done` alone.
    CloudMoodRecordStore store(phone.db, phone.auth, [&](const foundation::Error&, const std::string& path) {
        failures.push_back(path);
    });
    // Has to run before signUp(), while the device has no user.
    const auto refused = wait<Saved>([&](auto done) { store.save(record(100.2, "a", {}), done); });
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, static_cast<long>(cloud::FirestoreErrorCode::unauthenticated))
        << "nothing is written without a signed-in user";

    const auto user = phone.signUp("mood@example.com", "correct-horse-battery");
    ASSERT_TRUE(wait<Saved>(
        [&](auto done) { store.save(record(1'767'225'600.2, " first ", {RateSessionTag::work}), done); }));
    // Both saves fall into second 1767225600, at .2 and .9. The id cuts the fraction off; rounding
    // would send this one to 1767225601 and leave two documents.
    ASSERT_TRUE(wait<Saved>([&](auto done) {
        store.save(record(1'767'225'600.9, "second\nline", {RateSessionTag::smoking, RateSessionTag::family}),
                   done);
    }));
    const auto path = "moods/" + user->uid() + "_1767225600";
    EXPECT_EQ(CloudMoodRecordStore::documentPath(user->uid(), foundation::Date{1'767'225'600.9}), path);
    // Read from the server, so the check does not settle for a copy held on the device.
    auto snapshot = phone.get(path, cloud::FirestoreSource::server);
    ASSERT_TRUE(snapshot && snapshot->exists()) << "both saves of one second land on one document";
    const auto& data = *snapshot->data();
    std::vector<std::string> keys;
    for (const auto& [key, value] : data) keys.push_back(key);
    // The whole key list is compared, so an additional field fails the test just as a missing one
    // does.
    EXPECT_EQ(keys, (std::vector<std::string>{"authUID", "comment", "mood", "tags", "timestamp"}));
    EXPECT_EQ(*data.at("authUID").stringValue(), user->uid());
    EXPECT_EQ(*data.at("comment").stringValue(), "second\nline") << "the later save's fields, untrimmed";
    EXPECT_EQ(*data.at("mood").stringValue(), "\U0001F62C");
    const auto* tags = data.at("tags").arrayValue();
    ASSERT_TRUE(tags);
    // The first save's "work" is gone: the later save replaces the tag list and does not merge
    // into it.
    ASSERT_EQ(tags->size(), 2u);
    EXPECT_EQ(*(*tags)[0].stringValue(), "smoking");
    EXPECT_EQ(*(*tags)[1].stringValue(), "family");
    ASSERT_TRUE(data.at("timestamp").timestampValue());
    // The field keeps the fraction that the document id drops. The tolerance of one millisecond
    // allows for converting between a double and a timestamp.
    EXPECT_NEAR(data.at("timestamp").timestampValue()->dateValue().timeIntervalSince1970, 1'767'225'600.9,
                1e-3);
    EXPECT_TRUE(failures.empty());
}

}  // namespace
}  // namespace zova
