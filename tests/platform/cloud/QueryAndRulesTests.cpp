// Query evaluation (filters, ordering, limits) and the server's ownership rules.
#include <gtest/gtest.h>

#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/backend/QuerySpec.hpp"
#include "cloud/backend/SecurityRules.hpp"

using cloud::DocumentData;
using cloud::Value;
using cloud::backend::Caller;
using cloud::backend::QuerySpec;
using cloud::backend::SecurityRules;
using Op = QuerySpec::Operator;

namespace {

// Six documents chosen so that each comparison has something to leave out: `date` is a whole
// number, a fraction, a text or missing, `completed` is true, false or null, and only a and b have
// `tags`. They are listed in path order.
std::vector<QuerySpec::Candidate> activities() {
    return {
        {"c/a", {{"date", 30}, {"completed", true}, {"tags", Value::Array{"work", "sleep"}}}},
        {"c/b", {{"date", 10}, {"completed", false}, {"tags", Value::Array{"work"}}}},
        {"c/c", {{"date", 20.5}, {"completed", true}}},
        {"c/d", {{"date", "yesterday"}, {"completed", true}}},
        {"c/e", {{"completed", true}}},
        {"c/f", {{"date", 30}, {"completed", nullptr}}},
    };
}

// Keeps the order of the list, so a comparison with the expected paths checks the sequence as well
// as the membership.
std::vector<std::string> paths(const std::vector<QuerySpec::Candidate>& list) {
    std::vector<std::string> result;
    for (const auto& c : list) result.push_back(c.path);
    return result;
}

}  // namespace

TEST(QueryEvaluation, FiltersMatchTheStoreWay) {
    struct Case {
        const char* name;
        QuerySpec::Filter filter;
        std::vector<std::string> expected;
    };
    // No case gives an ordering, so the expected paths stand in path order. A document without the
    // filtered field never matches, not even for the negative operators: c/e has no `date` and is
    // absent from "not in". The type counts too: "yesterday" is not greater than 15, although
    // texts sort after numbers.
    const Case cases[] = {
        {"equal", {"completed", Op::equal, true}, {"c/a", "c/c", "c/d", "c/e"}},
        {"not equal skips missing and null", {"completed", Op::notEqual, true}, {"c/b"}},
        {"greater compares numbers only", {"date", Op::greater, 15}, {"c/a", "c/c", "c/f"}},
        {"less or equal", {"date", Op::lessOrEqual, 20.5}, {"c/b", "c/c"}},
        {"in", {"date", Op::in, Value::Array{10, "yesterday"}}, {"c/b", "c/d"}},
        {"not in", {"date", Op::notIn, Value::Array{30}}, {"c/b", "c/c", "c/d"}},
        {"array contains", {"tags", Op::arrayContains, "sleep"}, {"c/a"}},
        {"array contains any", {"tags", Op::arrayContainsAny, Value::Array{"sleep", "work"}}, {"c/a", "c/b"}},
    };
    for (const auto& c : cases) {
        // The members are the collection, the filters, the orderings and the limit; nullopt means
        // no limit.
        QuerySpec spec{"c", {c.filter}, {}, std::nullopt};
        EXPECT_EQ(paths(spec.run(activities())), c.expected) << c.name;
    }
}

TEST(QueryEvaluation, OrderByDropsDocumentsWithoutTheFieldAndLimitsTheNewest) {
    // The `true` beside `date` asks for descending order. c/e has no date and drops out, the rest
    // sort as d, f, a, c, b, and the limit then keeps three. Cutting before sorting would have
    // kept the wrong documents.
    QuerySpec newest{"c", {}, {{"date", true}}, 3};
    // Texts sort after numbers; ties (a and f at 30) go by path in the ordering's direction.
    EXPECT_EQ(paths(newest.run(activities())), (std::vector<std::string>{"c/d", "c/f", "c/a"}));

    // Both filters must hold. The first leaves a, c, d and e; the second drops d, whose date is a
    // text, and e, which has none. Ascending order then puts 20.5 before 30.
    QuerySpec completedNumbers{"c",
                               {{"completed", Op::equal, true}, {"date", Op::greaterOrEqual, 0}},
                               {{"date", false}},
                               std::nullopt};
    EXPECT_EQ(paths(completedNumbers.run(activities())), (std::vector<std::string>{"c/c", "c/a"}));

    // Zero is a real limit and gives an empty result, unlike nullopt, which gives everything that
    // matches.
    QuerySpec none{"c", {}, {}, 0};
    EXPECT_TRUE(none.run(activities()).empty());
}

TEST(OwnershipRules, UsersReachOnlyTheirOwnDocumentsAndMoods) {
    const auto ada = Caller::user("ada");
    const DocumentData adasMood = {{"authUID", "ada"}, {"mood", "🙂"}};
    const DocumentData bobsMood = {{"authUID", "bob"}, {"mood", "😞"}};
    struct Case {
        const char* name;
        Caller caller;
        std::string path;
        // The document as it is before the request; empty when there is none at the path yet.
        std::optional<DocumentData> stored;
        // For a write this is the document as it would be afterwards, so empty with `write` true
        // is a deletion, and the stored owner decides.
        std::optional<DocumentData> result;  // empty with `write` false: a read
        bool write;
        bool allowed;
    };
    // A mood belongs to the user named in its `authUID` field, not to the one its path seems to
    // name: "moods/ada_1" without that field is refused even to ada. A write over an existing mood
    // has to satisfy both the stored and the new owner, or bob's mood could be taken over by
    // writing ada's uid into it.
    const Case cases[] = {
        {"own user document", ada, "users/ada", std::nullopt, DocumentData{{"lang", "en"}}, true, true},
        {"own subcollection", ada, "users/ada/listenedActivity/1", std::nullopt, DocumentData{}, true, true},
        {"another user's document", ada, "users/bob", std::nullopt, std::nullopt, false, false},
        {"another user's record", ada, "users/bob/listenedActivity/1", std::nullopt, DocumentData{}, true,
         false},
        {"nobody signed in", Caller{}, "users/ada", std::nullopt, std::nullopt, false, false},
        {"nobody writes", Caller{}, "users/ada", std::nullopt, DocumentData{}, true, false},
        {"new own mood", ada, "moods/ada_1", std::nullopt, adasMood, true, true},
        {"mood without owner", ada, "moods/ada_1", std::nullopt, DocumentData{{"mood", "🙂"}}, true, false},
        {"mood claimed for another", ada, "moods/ada_1", std::nullopt, bobsMood, true, false},
        {"taking over another's mood", ada, "moods/bob_1", bobsMood, adasMood, true, false},
        {"reading another's mood", ada, "moods/bob_1", bobsMood, std::nullopt, false, false},
        {"reading own mood", ada, "moods/ada_1", adasMood, std::nullopt, false, true},
        {"deleting own mood", ada, "moods/ada_1", adasMood, std::nullopt, true, true},
        {"shared counter is readable", ada, "var/shared", DocumentData{{"userCount", 5}}, std::nullopt, false,
         true},
        {"shared counter is the back end's", ada, "var/shared", DocumentData{{"userCount", 5}},
         DocumentData{{"userCount", 6}}, true, false},
        {"other collections are closed", ada, "secrets/x", std::nullopt, std::nullopt, false, false},
        {"the back end itself", Caller::backend(), "var/shared", std::nullopt, DocumentData{{"userCount", 1}},
         true, true},
    };
    for (const auto& c : cases) {
        // Both checks return the refusal, or nothing when the request is allowed, hence the
        // negation in the comparison below.
        auto denied = c.write ? SecurityRules::checkWrite(c.caller, c.path, c.stored, c.result)
                              : SecurityRules::checkRead(c.caller, c.path, c.stored);
        EXPECT_EQ(!denied.has_value(), c.allowed) << c.name;
        if (denied) {
            EXPECT_EQ(denied->code, static_cast<long>(cloud::FirestoreErrorCode::permissionDenied)) << c.name;
        }
    }
}

// As with the checks above, a returned value is a refusal, so EXPECT_FALSE means the query is
// allowed. No documents are passed in: the decision rests on the caller and the shape of the query
// alone.
TEST(OwnershipRules, QueriesMustAskOnlyForWhatTheCallerMayRead) {
    const auto ada = Caller::user("ada");
    EXPECT_FALSE(SecurityRules::checkQuery(
        ada, QuerySpec{"moods", {{"authUID", Op::equal, "ada"}}, {{"timestamp", true}}, {}}));
    // Refused without looking at what is stored: unless a filter ties the moods to the caller, the
    // query could return somebody else's.
    EXPECT_TRUE(SecurityRules::checkQuery(ada, QuerySpec{"moods", {}, {}, {}}));
    EXPECT_TRUE(SecurityRules::checkQuery(ada, QuerySpec{"moods", {{"authUID", Op::equal, "bob"}}, {}, {}}));
    // Naming the caller's own uid is not enough; the operator matters, since this filter selects
    // everyone else's moods.
    EXPECT_TRUE(
        SecurityRules::checkQuery(ada, QuerySpec{"moods", {{"authUID", Op::notEqual, "ada"}}, {}, {}}));
    // The path already lies under the caller's own document, so no owner filter is needed here.
    EXPECT_FALSE(SecurityRules::checkQuery(ada, QuerySpec{"users/ada/listenedActivity", {}, {}, 100}));
    EXPECT_TRUE(SecurityRules::checkQuery(ada, QuerySpec{"users/bob/listenedActivity", {}, {}, 100}));
    // Ada may read users/ada, but listing the whole collection would return other users' documents
    // as well.
    EXPECT_TRUE(SecurityRules::checkQuery(ada, QuerySpec{"users", {}, {}, {}}));
    EXPECT_TRUE(SecurityRules::checkQuery(Caller{}, QuerySpec{"users/ada/listenedActivity", {}, {}, {}}));
}

// The server's own side: commits stamp documents with times that only grow, so clients can tell
// every change, even when the clock stands still.
#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/DocumentServer.hpp"
#include "cloud/backend/ValueCoding.hpp"
#include "foundation/Clock.hpp"
#include "foundation/FileManager.hpp"

TEST(DocumentServerCommits, UpdateTimesGrowWhileTheClockStandsStill) {
    // Nothing in this test moves the clock on, so any growth in the update times has to come from
    // the server itself.
    auto clock = foundation::ManualClock::install();
    auto database =
        cloud::backend::BackendDatabase::open(foundation::FileManager::dataRoot() / "backend.sqlite");
    ASSERT_TRUE(database);
    cloud::backend::DocumentServer server(*database);
    const auto ada = Caller::user("ada");
    using cloud::backend::Write;
    auto first = server.commit(ada, {Write{Write::Kind::set, "users/ada", {{"n", 1}}, false, std::nullopt}});
    auto second = server.commit(ada, {Write{Write::Kind::set, "users/ada", {{"n", 2}}, false, std::nullopt}});
    ASSERT_TRUE(first && second);
    EXPECT_LT((*first)[0].second->updateTime, (*second)[0].second->updateTime);
    // A query after the change answers with the new value, not a remembered one.
    auto answer = server.query(ada, QuerySpec{"users/ada/x", {}, {}, {}});
    // The collection is still empty, which counts as an answer and not as a failure. Asking before
    // the first write gives the server a result it could remember, so the same query after each
    // write shows whether an old one is repeated.
    ASSERT_TRUE(answer);
    (void)server.commit(ada, {Write{Write::Kind::set, "users/ada/x/1", {{"n", 1}}, false, std::nullopt}});
    ASSERT_EQ(server.query(ada, QuerySpec{"users/ada/x", {}, {}, {}})->at(0).data.at("n"), Value(1));
    (void)server.commit(ada, {Write{Write::Kind::set, "users/ada/x/1", {{"n", 2}}, false, std::nullopt}});
    EXPECT_EQ(server.query(ada, QuerySpec{"users/ada/x", {}, {}, {}})->at(0).data.at("n"), Value(2));
    // The installed clock is shared by the whole process, so it is cleared here and does not carry
    // over into later tests.
    foundation::Clock::setShared(nullptr);
}

TEST(DocumentServerCommits, AKeyedBatchSentAgainIsAppliedOnce) {
    auto database =
        cloud::backend::BackendDatabase::open(foundation::FileManager::dataRoot() / "keyed.sqlite");
    ASSERT_TRUE(database);
    cloud::backend::DocumentServer server(*database);
    using cloud::backend::Write;
    // An increment shows repetition where a plain value would not: applied twice, `n` would be 2.
    const std::vector<Write> add = {Write{Write::Kind::set,
                                          "users/ada",
                                          {{"n", cloud::FieldValue::increment(std::int64_t{1})}},
                                          true,
                                          std::nullopt}};
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto answer = server.commit(Caller::user("ada"), add, std::string("client-1:7"));
        ASSERT_TRUE(answer);
        // Every answer carries the document as it stands.
        EXPECT_EQ((*answer)[0].second->data.at("n"), Value(1));
    }
    // A new key makes the same writes a new batch, so `n` goes from 1 to 2.
    ASSERT_TRUE(server.commit(Caller::user("ada"), add, std::string("client-1:8")));
    // Without a key the server has nothing to recognise a repeat by, so the batch is applied again
    // and `n` becomes 3.
    ASSERT_TRUE(server.commit(Caller::user("ada"), add));
    EXPECT_EQ((*server.get(Caller::user("ada"), "users/ada"))->data.at("n"), Value(3));
    // Keys belong to their user: another user's batch of the same name is its own.
    const std::vector<Write> bea = {Write{Write::Kind::set,
                                          "users/bea",
                                          {{"n", cloud::FieldValue::increment(std::int64_t{1})}},
                                          true,
                                          std::nullopt}};
    ASSERT_TRUE(server.commit(Caller::user("bea"), bea, std::string("client-1:7")));
    EXPECT_EQ((*server.get(Caller::user("bea"), "users/bea"))->data.at("n"), Value(1));
    // A refused batch leaves its key unused: fixed and sent again, it is applied.
    const std::vector<Write> refused = {
        Write{Write::Kind::set, "users/bea", {{"n", 5}}, false, std::nullopt}};
    // Ada writes to bea's document here, which the ownership rules refuse.
    EXPECT_FALSE(server.commit(Caller::user("ada"), refused, std::string("client-1:9")));
    ASSERT_TRUE(server.commit(Caller::user("ada"), add, std::string("client-1:9")));
    // The count stood at 3, and the accepted batch adds one. Had the refusal used up the key, it
    // would still be 3.
    EXPECT_EQ((*server.get(Caller::user("ada"), "users/ada"))->data.at("n"), Value(4));
}

TEST(DocumentServerCommits, EveryDocumentOfALargeBatchIsStoredAsWritten) {
    auto database =
        cloud::backend::BackendDatabase::open(foundation::FileManager::dataRoot() / "large.sqlite");
    ASSERT_TRUE(database);
    cloud::backend::DocumentServer server(*database);
    using cloud::backend::Write;
    const auto path = [](int i) { return "users/ada/listened/" + std::to_string(i); };
    // An odd count, so the batch does not split evenly, with a deletion among the writes.
    constexpr int kCount = 20'011;
    std::vector<Write> writes;
    for (int i = 0; i < kCount; ++i)
        writes.push_back(Write{
            Write::Kind::set, path(i), {{"n", i}, {"tag", "t" + std::to_string(i)}}, false, std::nullopt});
    // Halving 20,011 gives 10,005. The deletion comes after the set of that same document, so the
    // document must end up gone.
    writes.push_back(Write{Write::Kind::deleteDocument, path(kCount / 2), {}, false, std::nullopt});
    auto answer = server.commit(Caller::user("ada"), writes);
    ASSERT_TRUE(answer);
    // There are 20,012 writes but 20,011 entries: the answer has one for each document, not one
    // for each write.
    ASSERT_EQ(answer->size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        const auto& [stored, document] = (*answer)[static_cast<std::size_t>(i)];
        // Entries follow the order in which the documents were first written, not the order of
        // their paths as text, where "10" would come before "2".
        ASSERT_EQ(stored, path(i));
        // The deleted document keeps its place in the answer, with no document beside its path.
        if (i == kCount / 2) {
            ASSERT_FALSE(document);
            continue;
        }
        ASSERT_TRUE(document) << i;
        ASSERT_EQ(document->data.at("n"), Value(i));
        // The answer's text is what the client caches: it must be this document's.
        ASSERT_EQ(document->encoded, cloud::backend::encodeDocument(document->data)) << i;
    }
    // Samples read back from the store rather than from the answer: 0, 1, 6670, 10,006 and 20,010.
    // The fourth is the neighbour of the deleted document.
    for (const int i : {0, 1, kCount / 3, kCount / 2 + 1, kCount - 1})
        EXPECT_EQ((*server.get(Caller::user("ada"), path(i)))->data.at("tag"),
                  Value("t" + std::to_string(i)));
    // The star unwraps a successful read; what is empty is the document inside it.
    EXPECT_FALSE(*server.get(Caller::user("ada"), path(kCount / 2)));
}

TEST(DocumentServerCommits, ALargeBatchKeepsTheOrderOfEachDocumentsWritesAndFailsAsAWhole) {
    auto database =
        cloud::backend::BackendDatabase::open(foundation::FileManager::dataRoot() / "large-order.sqlite");
    ASSERT_TRUE(database);
    cloud::backend::DocumentServer server(*database);
    using cloud::backend::Write;
    const auto path = [](int i) { return "users/ada/listened/" + std::to_string(i); };
    const auto batch = [&](int count) {
        std::vector<Write> writes;
        for (int i = 0; i < count; ++i)
            writes.push_back(Write{Write::Kind::set, path(i), {{"n", i}}, false, std::nullopt});
        return writes;
    };
    // Document 7 is written first and again last: the last write sees the first.
    auto ordered = batch(20'000);
    ordered.push_back(Write{Write::Kind::set,
                            path(7),
                            {{"n", cloud::FieldValue::increment(std::int64_t{10})}},
                            true,
                            std::nullopt});
    ASSERT_TRUE(server.commit(Caller::user("ada"), ordered));
    // 7 from the first write plus 10 from the last. In the reverse order the plain set would win
    // and leave 7.
    EXPECT_EQ((*server.get(Caller::user("ada"), path(7)))->data.at("n"), Value(17));

    // Two bad writes far apart: the batch fails with the first of them and stores nothing.
    auto refused = batch(20'000);
    // Moves the batch to a collection that the accepted one did not touch, so a document found
    // there later could only come from a refused batch.
    for (auto& write : refused)
        write.path = "users/ada/other/" + write.path.substr(write.path.rfind('/') + 1);
    refused[12'000].path = "users/bea/listened/1";
    refused[18'000].data = {{"n", cloud::FieldValue::deleteField()}};
    auto failed = server.commit(Caller::user("ada"), refused);
    ASSERT_FALSE(failed);
    // The two bad writes fail with different codes, so the code tells which of them was reported.
    EXPECT_EQ(failed.error().code, static_cast<long>(cloud::FirestoreErrorCode::permissionDenied));
    // Write 0 is valid and comes long before the first bad one, so its absence shows that the good
    // writes were dropped too.
    EXPECT_FALSE(*server.get(Caller::user("ada"), "users/ada/other/0"));
    // With the two exchanged, the invalid argument comes first at 12,000 and must be the one
    // reported. This shows that position decides, not a preference for one kind of error.
    std::swap(refused[12'000], refused[18'000]);
    failed = server.commit(Caller::user("ada"), refused);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().code, static_cast<long>(cloud::FirestoreErrorCode::invalidArgument));
}
