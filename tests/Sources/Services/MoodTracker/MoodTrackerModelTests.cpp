// The mood record: its document format both ways, the documents that are no record, and the
// ordered tag set.
#include <gtest/gtest.h>

#include "Services/MoodTracker/MoodTags.hpp"
#include "Services/MoodTracker/MoodTrackerModel.hpp"
#include "cloud/Timestamp.hpp"

namespace {

using zova::MoodTrackerModel;
using zova::RateSessionTag;
using Mood = MoodTrackerModel::MoodEmojiTag;

// Builds a complete document whose mood, tags and comment can be given a wrong kind, since they
// are plain cloud values. It includes "authUID", which dictionary() does not write, so reading has
// to put up with the extra key.
cloud::DocumentData document(cloud::Value mood, cloud::Value tags, cloud::Value comment = "") {
    return {{"timestamp", cloud::Timestamp(foundation::Date{1'767'225'600.5})},
            {"mood", std::move(mood)},
            {"tags", std::move(tags)},
            {"comment", std::move(comment)},
            {"authUID", "someone"}};
}

TEST(MoodTrackerModel, ARecordRoundTripsThroughItsDocument) {
    MoodTrackerModel record{foundation::Date{1'767'225'600},
                            "Slept well",
                            Mood::calm,
                            {RateSessionTag::gambling, RateSessionTag::work}};
    const auto data = record.dictionary();
    // stringValue() yields a pointer. The fallback turns a mood of the wrong kind into a failed
    // comparison instead of a null dereference.
    EXPECT_EQ(data.at("mood").stringValue() ? *data.at("mood").stringValue() : "", "\U0001F642");
    EXPECT_EQ(data.size(), 4u);  // the writer adds the owner's id
    EXPECT_EQ(MoodTrackerModel::fromDictionary(data), record);
    // The order of the tags is part of the record.
    auto reordered = record;
    // The same two tags, only exchanged, so nothing but their order can make the records differ.
    reordered.tags = {RateSessionTag::work, RateSessionTag::gambling};
    EXPECT_NE(reordered, record);
}

TEST(MoodTrackerModel, DocumentsThatAreNoRecordAndTheOnesReadLeniently) {
    using Tags = cloud::Value::Array;
    struct Case {
        const char* name;
        cloud::DocumentData data;
        // An empty list is not the same as none: it expects a valid record without tags.
        std::optional<std::vector<RateSessionTag>> tags;  // none: no record
        std::string comment = "";
    };
    // Takes the document by value, so erasing a key leaves `plain` whole for the next case.
    auto without = [](cloud::DocumentData data, const char* key) {
        data.erase(key);
        return data;
    };
    const auto plain = document("\U0001F642", Tags{});
    // A mood must match its emoji exactly, so even an added variation selector makes the document
    // no record. Tags are treated in two ways: one that is not a text rejects the whole document,
    // while unknown names and repeats are skipped, so work, unknown, work, alcohol reads as work,
    // alcohol. Comments lose white space at both ends but keep inner line breaks.
    const std::vector<Case> cases{
        {"plain", plain, std::vector<RateSessionTag>{}},
        {"variation selector", document("\U0001F642\uFE0F", Tags{}), std::nullopt},
        {"unknown mood", document("x", Tags{}), std::nullopt},
        {"no comment", without(plain, "comment"), std::nullopt},
        {"no tags", without(plain, "tags"), std::nullopt},
        {"no timestamp", without(plain, "timestamp"), std::nullopt},
        {"tags not an array", document("\U0001F642", "work"), std::nullopt},
        {"a tag not a text", document("\U0001F642", Tags{cloud::Value(3)}), std::nullopt},
        {"unknown and repeated tags", document("\U0001F642", Tags{"work", "unknown", "work", "alcohol"}),
         std::vector{RateSessionTag::work, RateSessionTag::alcohol}},
        {"blank comment", document("\U0001F642", Tags{}, " \n\t "), std::vector<RateSessionTag>{}, ""},
        {"inner line breaks kept", document("\U0001F642", Tags{}, "\n one\ntwo \n"),
         std::vector<RateSessionTag>{}, "one\ntwo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = MoodTrackerModel::fromDictionary(c.data);
        // Stops the test at the first wrong outcome, which also keeps the code below from reading
        // `c.tags` when it is empty. The trace above names the case.
        ASSERT_EQ(record.has_value(), c.tags.has_value());
        if (!record) continue;
        EXPECT_EQ(record->tags, *c.tags);
        EXPECT_EQ(record->comment, c.comment);
        EXPECT_EQ(record->mood, Mood::calm);
        // The half second has to survive reading; .5 has an exact binary form, so no tolerance is
        // needed.
        EXPECT_EQ(record->date, foundation::Date{1'767'225'600.5});
    }
}

TEST(MoodTrackerModel, TagsAreAnOrderedSet) {
    MoodTrackerModel record;
    EXPECT_TRUE(record.insertTag(RateSessionTag::work).inserted);
    // A new tag goes to the end, so the second one gets index 1.
    EXPECT_EQ(record.insertTag(RateSessionTag::smoking).index, 1u);
    // Inserting a tag again changes nothing and reports where the tag already stands, here index
    // 0.
    const auto again = record.insertTag(RateSessionTag::work);
    EXPECT_FALSE(again.inserted);
    EXPECT_EQ(again.index, 0u);
    // Smoking is the habit here; work is one of the ordinary life areas.
    EXPECT_TRUE(record.hasHabitTag());
    // Removing a tag that is not in the record returns nothing; a successful removal returns the
    // tag itself.
    EXPECT_EQ(record.removeTag(RateSessionTag::food), std::nullopt);
    EXPECT_EQ(record.removeTag(RateSessionTag::work), RateSessionTag::work);
    EXPECT_EQ(record.tags, std::vector{RateSessionTag::smoking});
    // Every emoji names its mood, in picker order.
    for (const auto& info : MoodTrackerModel::allMoods())
        EXPECT_EQ(MoodTrackerModel::moodFromEmoji(info.emoji), info.mood);
}

}  // namespace

namespace zova {
namespace {

// Nine life areas for everyone; someone leaving a habit finds it first. Session tags, holidays
// and the other habits are never offered.
TEST(MoodTags, NineLifeAreasLedByTheHabitOfTheGoal) {
    // Kept in the order of the picker, because the comparison below is between vectors and an
    // exchanged pair would fail.
    const std::vector<RateSessionTag> nine{
        RateSessionTag::work,   RateSessionTag::school,        RateSessionTag::health,
        RateSessionTag::food,   RateSessionTag::money,         RateSessionTag::friends,
        RateSessionTag::family, RateSessionTag::relationships, RateSessionTag::mindfulness};
    // Puts the habit in front of a copy, so such a person is offered ten tags and `nine` stays as
    // it is for the other cases.
    const auto led = [&](RateSessionTag habit) {
        auto tags = nine;
        tags.insert(tags.begin(), habit);
        return tags;
    };
    // Goals match by exact text: "Smoking" with a capital gets the plain nine, as does "stress",
    // which is a goal but no habit.
    const struct {
        std::optional<std::string> goal;
        std::vector<RateSessionTag> tags;
    } cases[] = {
        {std::nullopt, nine},
        {"stress", nine},
        {"Smoking", nine},
        {"smoking", led(RateSessionTag::smoking)},
        {"alcohol", led(RateSessionTag::alcohol)},
        {"gambling", led(RateSessionTag::gambling)},
    };
    for (const auto& c : cases) EXPECT_EQ(moodTags(c.goal), c.tags) << c.goal.value_or("(none)");
}

}  // namespace
}  // namespace zova
