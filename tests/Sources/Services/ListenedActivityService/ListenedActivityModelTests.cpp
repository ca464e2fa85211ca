// The listening record's document form, its name and its equality.
#include <gtest/gtest.h>

#include <functional>

#include "Services/ListenedActivityService/ListenedActivityModel.hpp"
#include "cloud/Timestamp.hpp"

namespace zova {
namespace {

using foundation::Date;

MindfulNonInterruptibleSessionModel stretch(double start, double end) { return {Date{start}, Date{end}}; }

TEST(ListenedActivityModel, DocumentFieldsAndName) {
    ListenedActivityModel record{"med-1", "en", std::nullopt, Date{1000.25}, true, false, {}};
    auto data = record.dictionary();
    EXPECT_EQ(data.at("listenedSeconds").integerValue(), 0);
    // The field keeps the quarter second; only the document's name is cut to whole seconds.
    EXPECT_EQ(data.at("date").timestampValue(), cloud::Timestamp(Date{1000.25}));
    EXPECT_TRUE(data.at("nonInterruptibleSessions").arrayValue()->empty());
    // An unset set id leaves its key out altogether, unlike an unset meditationId, which is
    // written as null further down.
    EXPECT_FALSE(data.contains("setId"));
    EXPECT_FALSE(data.contains("language"));

    // Each stretch is truncated before the sum; the date moves to the last stretch's end and
    // the name drops the fraction.
    record.addNonInterruptibleSession(stretch(2000, 2059.9));
    record.addNonInterruptibleSession(stretch(3000, 3060.2));
    record.setId = "set-1";
    data = record.dictionary();
    // 59.9 counts as 59 and 60.2 as 60, which makes 119; cutting the total of 120.1 instead would
    // give 120.
    EXPECT_EQ(data.at("listenedSeconds").integerValue(), 119);
    EXPECT_EQ(record.path(), "listenedActivity/3060");
    EXPECT_EQ(*data.at("setId").stringValue(), "set-1");
    EXPECT_EQ(data.at("nonInterruptibleSessions").arrayValue()->size(), 2u);

    record.meditationId.reset();
    EXPECT_TRUE(record.dictionary().at("meditationId").isNull());
    // The null just checked counts as no id, so a record can be written out that the reader
    // refuses.
    EXPECT_FALSE(ListenedActivityModel::fromDictionary(record.dictionary()))
        << "a record without its content id cannot be read back";
}

TEST(ListenedActivityModel, ReadsBackWhatItWritesAndSkipsWhatIsMalformed) {
    ListenedActivityModel written{"med-2", "de", "set-2", Date{0}, true, true, {}};
    written.addNonInterruptibleSession(stretch(500, 560));
    // The second argument is the date to use when the document has none. Here it has one, 560, the
    // end of the added stretch, so 9 is not used.
    auto read = ListenedActivityModel::fromDictionary(written.dictionary(), Date{9});
    ASSERT_TRUE(read);
    // Holds although the language was lost on the way, because equality leaves the language out.
    EXPECT_EQ(*read, written);
    EXPECT_TRUE(read->fromDaily);
    EXPECT_FALSE(read->language) << "the language is not part of the document";

    struct Case {
        const char* what;
        cloud::DocumentData data;
        bool readable;
    };
    const cloud::Value::Map good{{"startDate", cloud::Timestamp(Date{1})},
                                 {"endDate", cloud::Timestamp(Date{5})}};
    const cloud::Value::Map bad{{"startDate", cloud::Timestamp(Date{1})}};
    // A missing or wrongly typed id, completed flag or stretch array makes the whole document
    // unreadable, while a broken element inside the array is dropped without rejecting the record.
    const Case cases[] = {
        {"the least",
         {{"meditationId", "a"}, {"completed", true}, {"nonInterruptibleSessions", cloud::Value::Array{}}},
         true},
        {"no id", {{"completed", true}, {"nonInterruptibleSessions", cloud::Value::Array{}}}, false},
        {"completed as text",
         {{"meditationId", "a"}, {"completed", "yes"}, {"nonInterruptibleSessions", cloud::Value::Array{}}},
         false},
        {"no stretches", {{"meditationId", "a"}, {"completed", false}}, false},
        {"one malformed stretch",
         {{"meditationId", "a"},
          {"completed", false},
          {"nonInterruptibleSessions", cloud::Value::Array{good, bad, 7}}},
         true},
    };
    for (const auto& c : cases) {
        auto record = ListenedActivityModel::fromDictionary(c.data, Date{42});
        EXPECT_EQ(record.has_value(), c.readable) << c.what;
        if (!record) continue;
        EXPECT_EQ(record->date, Date{42}) << c.what << ": a missing date reads as now";
        EXPECT_FALSE(record->fromDaily) << c.what;
        // The least document has no stretches and the last case has one good element among three,
        // so more than one means that `bad` or 7 was let through.
        EXPECT_LE(record->nonInterruptibleSessions.size(), 1u) << c.what;
    }
}

TEST(ListenedActivityModel, EqualityIsReflexiveAndAgreesWithTheHash) {
    ListenedActivityModel open{"a", "en", std::nullopt, Date{10}, false, false, {}};
    EXPECT_EQ(open, open) << "a record that is not completed still equals itself";
    // This comparison also demands that the listening is completed, so an open record does not
    // match even itself.
    EXPECT_FALSE(ListenedActivityModel::sameCompletedListening(open, open));
    auto other = open;
    other.language = "fr";
    other.fromDaily = true;
    EXPECT_EQ(open, other) << "language and origin take no part";
    // Records that compare equal need equal hashes, or an unordered container would keep both as
    // different keys.
    EXPECT_EQ(std::hash<ListenedActivityModel>()(open), std::hash<ListenedActivityModel>()(other));
    other.completed = true;
    EXPECT_NE(open, other);
    auto done = other;
    EXPECT_TRUE(ListenedActivityModel::sameCompletedListening(other, done));
    // The set id does take part: none against "set" is enough to make two otherwise equal records
    // differ.
    done.setId = "set";
    EXPECT_NE(other, done);
}

}  // namespace
}  // namespace zova
