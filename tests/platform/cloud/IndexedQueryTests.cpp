// Ordered and filtered queries walk a field's index: its keys keep the store's order of values,
// the server's indexed answers equal a full reading of the collection through every change,
// and a client's cache forgets what a server answer shows to be gone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CloudTestSupport.hpp"
#include "cloud/QueryFilter.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/DocumentServer.hpp"
#include "cloud/backend/FunctionsServer.hpp"
#include "cloud/backend/OrderedWalk.hpp"
#include "cloud/backend/SqliteDatabase.hpp"
#include "cloud/backend/ValueCoding.hpp"
#include "foundation/FileManager.hpp"

using cloud::DocumentData;
using cloud::Timestamp;
using cloud::Value;
using cloud::backend::Caller;
using cloud::backend::DocumentServer;
using cloud::backend::orderKey;
using cloud::backend::QuerySpec;
using cloud::backend::Write;
using Op = QuerySpec::Operator;

namespace {

// Values chosen to sit close together or at the edge of a type. 2^53 + 1 has no exact double and
// would round to 2^53; the two long texts differ only after 60 equal characters; the text with a
// zero byte needs its length given, or it would end after the a. The list is not sorted
// throughout, so tests must compare values and not positions.
std::vector<Value> awkwardValues() {
    const auto big = std::int64_t{1} << 53;
    const std::string longText(60, 'a');
    return {Value(nullptr),
            Value(false),
            Value(true),
            Value(std::numeric_limits<double>::quiet_NaN()),
            Value(-std::numeric_limits<double>::infinity()),
            Value(std::numeric_limits<std::int64_t>::min()),
            Value(-2.5),
            Value(-0.0),
            Value(0),
            Value(0.0),
            Value(5),
            Value(5.0),
            Value(big),
            Value(big + 1),
            Value(static_cast<double>(big)),
            Value(std::numeric_limits<std::int64_t>::max()),
            Value(std::numeric_limits<double>::infinity()),
            Value(Timestamp(-5, 999'999'999)),
            Value(Timestamp(0, 0)),
            Value(Timestamp(1'767'225'600, 1)),
            Value(""),
            Value("a"),
            Value(std::string("a\0b", 3)),
            Value(longText + "b"),
            Value(longText + "c"),
            Value("z"),
            Value(Value::Array{1}),
            Value(Value::Array{}),
            Value(Value::Map{{"k", 1}})};
}

}  // namespace

// A key may be coarser than the value: two different values may share one, but their keys may not
// be in reverse order. Equal values must have equal keys, or an index lookup by key would miss
// some of them.
TEST(OrderKeys, NeverContradictTheStoresOrderAndMeetForEqualValues) {
    const auto values = awkwardValues();
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = 0; j < values.size(); ++j) {
            // A positive result needs no branch of its own, because the loops also visit the pair
            // the other way round. A value is compared with itself too, which matters for NaN.
            const auto order = Value::compare(values[i], values[j]);
            const auto ki = orderKey(values[i]);
            const auto kj = orderKey(values[j]);
            if (order == 0) {
                EXPECT_EQ(ki, kj) << "values " << i << " and " << j;
            } else if (order < 0) {
                EXPECT_LE(ki, kj) << "values " << i << " and " << j;
            }
        }
    }
}

namespace {

// Derives a document from its number, so the same i gives the same content. For 8 the date is 1000
// + 296 % 50 = 1046 and the rank 104 % 9 = 5. Numbers 1 and 51 both get date 1037, which makes a
// tie. i must not be negative, as it also picks an entry of the value list.
DocumentData record(int i) {
    const auto values = awkwardValues();
    DocumentData data{
        {"n", i}, {"v", values[static_cast<std::size_t>(i) % values.size()]}, {"even", i % 2 == 0}};
    if (i % 7 != 0) data["date"] = Timestamp(1'000 + (i * 37) % 50, 0);  // ties, and some without
    data["meta"] = Value::Map{{"rank", (i * 13) % 9}};
    return data;
}

// Keeps one server over one database file and compares two readings of it: answer asks the query
// as the user, reference reads everything and ranks it in memory. The tests change the data
// between such comparisons.
class IndexedQueries : public ::testing::Test {
protected:
    void SetUp() override {
        auto opened =
            cloud::backend::BackendDatabase::open(foundation::FileManager::dataRoot() / "indexed.sqlite");
        ASSERT_TRUE(opened);
        database_ = *opened;
        server_ = std::make_unique<DocumentServer>(database_);
        std::vector<Write> writes;
        // 80 documents go round the list of 29 awkward values more than twice, so equal values of
        // v occur in several documents.
        for (int i = 0; i < 80; ++i) writes.push_back(set(i, record(i)));
        ASSERT_TRUE(server_->commit(ada_, writes));
    }
    // Builds the write only; nothing is stored until it is passed to commit. The document's id is
    // the number in decimal.
    static Write set(int i, DocumentData data) {
        return Write{Write::Kind::set, "users/ada/items/" + std::to_string(i), std::move(data), false,
                     std::nullopt};
    }
    // The answer read from every document of the collection, ranked in memory.
    std::vector<std::string> reference(const QuerySpec& spec) {
        std::vector<QuerySpec::Candidate> all;
        // This query has no filter, order or limit, so it does not depend on a field's index. The
        // actual conditions are applied afterwards by run.
        auto everything = server_->query(Caller::backend(), QuerySpec{spec.collectionPath, {}, {}, {}});
        // EXPECT is used because the function returns a value. After a failure it yields an empty
        // list, and the comparison most likely fails as well.
        EXPECT_TRUE(everything);
        if (everything)
            for (auto& document : *everything) all.push_back({document.path, document.data});
        std::vector<std::string> paths;
        for (const auto& candidate : spec.run(std::move(all))) paths.push_back(candidate.path);
        return paths;
    }
    // Returns the paths in the order the server gave them, so a wrong order among ties is noticed
    // just like a wrong document.
    std::vector<std::string> answer(const QuerySpec& spec) {
        std::vector<std::string> paths;
        auto documents = server_->query(ada_, spec);
        EXPECT_TRUE(documents);
        if (documents)
            for (const auto& document : *documents) paths.push_back(document.path);
        return paths;
    }
    // Must be called after each change of the data. The first run also creates the indexes, so
    // later runs check that they were kept up to date and not merely that they can be built.
    void expectSameAnswers() {
        const std::string items = "users/ada/items";
        // The flag in an order means descending. The queries cover ties cut by a limit, a second
        // order field, a filter on another field than the order, ranges from either side, a field
        // with mixed types, filters without an order, a dotted path into a map and a limit of 0.
        const std::vector<QuerySpec> queries = {
            {items, {}, {{"date", true}}, 10},
            {items, {}, {{"date", false}, {"n", true}}, 7},
            {items, {{"even", Op::equal, true}}, {{"date", true}}, 5},
            {items, {{"date", Op::greaterOrEqual, Timestamp(1'020, 0)}}, {{"date", false}}, 12},
            {items, {{"date", Op::less, Timestamp(1'010, 0)}}, {{"date", true}}, std::nullopt},
            {items, {}, {{"v", false}}, 15},
            {items, {{"v", Op::greater, 0}}, {{"v", true}}, 6},
            {items, {{"v", Op::lessOrEqual, "a"}}, {{"v", false}}, std::nullopt},
            {items, {{"v", Op::equal, 5}}, {}, std::nullopt},
            {items, {{"even", Op::equal, false}}, {}, 4},
            {items, {}, {{"meta.rank", true}}, 9},
            {items, {}, {{"date", true}}, 0},
        };
        for (const auto& spec : queries) {
            // Names the field in failure messages. A query without orders must have at least one
            // filter here, since front on an empty vector is undefined.
            SCOPED_TRACE(spec.orders.empty() ? spec.filters.front().field : spec.orders.front().field);
            EXPECT_EQ(answer(spec), reference(spec));
        }
    }

    Caller ada_ = Caller::user("ada");
    std::shared_ptr<cloud::backend::BackendDatabase> database_;
    // Declared after the database, so it is destroyed before this fixture lets go of it.
    std::unique_ptr<DocumentServer> server_;
};

}  // namespace

TEST_F(IndexedQueries, AnswerAsAFullReadingDoesThroughChangesDeletionsAndMoves) {
    expectSameAnswers();  // makes the indexes
    std::vector<Write> changes;
    // Replaces every third document by the content of another number. Document 3 becomes record 16
    // and its date moves from 1011 to 1042; document 0 gains a date and 18 loses its own, so
    // entries are added, moved and removed.
    for (int i = 0; i < 80; i += 3) changes.push_back(set(i, record(i * 5 + 1)));
    // Deletes 1, 11, 21 and so on. 21 and 51 were also replaced earlier in this same commit, so
    // the order of the writes matters: they must end up deleted.
    for (int i = 1; i < 80; i += 10)
        changes.push_back(Write{
            Write::Kind::deleteDocument, "users/ada/items/" + std::to_string(i), {}, false, std::nullopt});
    // Takes away a single field of a document that stays, which has to remove it from the date
    // index only.
    changes.push_back(Write{Write::Kind::update,
                            "users/ada/items/2",
                            {{"date", cloud::FieldValue::deleteField()}},
                            false,
                            std::nullopt});
    ASSERT_TRUE(server_->commit(ada_, changes));
    expectSameAnswers();

    // A second connection (another process) keeps the indexes the first one made.
    auto other = cloud::backend::BackendDatabase::open(database_->file());
    ASSERT_TRUE(other);
    DocumentServer second(*other);
    // The date 5000 is later than all others, which end at 1049, so this document must come first.
    // The question goes to the first server, which did not make the write itself.
    ASSERT_TRUE(second.commit(ada_, {set(200, {{"date", Timestamp(5'000, 0)}})}));
    EXPECT_EQ(answer({"users/ada/items", {}, {{"date", true}}, 1}),
              std::vector<std::string>{"users/ada/items/200"});

    // Documents moved without a commit are found again: the indexes under them are made anew.
    auto& sql = database_->sql();
    ASSERT_TRUE(
        sql.executeScript("UPDATE documents SET path = replace(path, '/items/3', '/items/x3') WHERE path = "
                          "'users/ada/items/3'"));
    ASSERT_TRUE(DocumentServer::dropIndexesUnder(sql, "users/ada"));
    expectSameAnswers();
}

// The tablet starts with a cache file holding one document the server has never had, dated later
// than all the real ones. It has to be used while only the cache is asked, and to go once a server
// answer contradicts it.
TEST(IndexedCache, AnOlderCachesDocumentsAreKeptAndAWindowsGoneDocumentsForgotten) {
    auto phone = cloudtest::Device::make("phone");
    const auto uid = phone.signUp("win@example.com", "secret-win-1")->uid();
    const std::string items = "users/" + uid + "/items";
    // One batch stores all 30 documents, dated 1 to 30 like their ids, so the newest are the
    // highest numbers.
    auto batch = phone.db->batch();
    for (int i = 1; i <= 30; ++i)
        batch.setData({{"date", Timestamp(i, 0)}}, phone.db->document(items + "/" + std::to_string(i)));
    ASSERT_FALSE(
        cloudtest::wait<std::optional<foundation::Error>>([&](auto done) { batch.commit(std::move(done)); }));

    const auto folder = foundation::FileManager::dataRoot() / "devices" / "older";
    {
        // A cache file as earlier versions wrote it.
        std::filesystem::create_directories(folder);
        // The handle lives only in this block, so it is released before the device opens the same
        // file.
        auto old = cloud::backend::SqliteDatabase::open(folder / "firestore.sqlite");
        ASSERT_TRUE(old);
        // Only the parent index exists here, and no index over a field. The single row has date
        // 100, above the 30 of the newest real document, so it would lead any newest-first answer.
        const std::string script =
            "CREATE TABLE remote_documents(path TEXT PRIMARY KEY, parent TEXT NOT NULL, data TEXT, update_s "
            "INTEGER, update_ns INTEGER);"
            "CREATE INDEX remote_documents_parent ON remote_documents(parent);"
            "INSERT INTO remote_documents VALUES('" +
            items + "/old', '" + items + "', '" +
            cloud::backend::encodeDocument({{"date", Timestamp(100, 0)}}) + "', 1, 0);";
        ASSERT_TRUE((*old)->executeScript(script.c_str()));
    }
    auto tablet = cloudtest::Device::make("older", folder);
    // Has to be the same account, because its uid is part of the path under which the old document
    // was stored.
    tablet.signIn("win@example.com", "secret-win-1");
    auto newest = tablet.db->collection(items).order("date", true).limit(5);
    // Asks the cache alone, so the result shows what the device remembers. A failed query gives an
    // empty list, which none of the expectations below would accept.
    auto cached = [&] {
        auto snapshot = cloudtest::wait<std::expected<cloud::QuerySnapshot, foundation::Error>>(
            [&](auto done) { newest.getDocuments(cloud::FirestoreSource::cache, std::move(done)); });
        std::vector<std::string> ids;
        if (snapshot)
            for (const auto& document : snapshot->documents) ids.push_back(document.documentID());
        return ids;
    };
    // The device has not yet read the collection from the server, so the old row is the whole
    // answer. It also shows that opening the file did not throw its contents away.
    EXPECT_EQ(cached(), std::vector<std::string>{"old"});

    // The server has no such document: its answer for the newest five shows it gone.
    auto fromServer = [&] {
        return cloudtest::wait<std::expected<cloud::QuerySnapshot, foundation::Error>>(
            [&](auto done) { newest.getDocuments(cloud::FirestoreSource::server, std::move(done)); });
    };
    ASSERT_TRUE(fromServer());
    // With date 100 the old document would belong at the top of the five. Its absence from the
    // server's answer is enough to remove it, and the cache now gives the same five as the server.
    EXPECT_EQ(cached(), (std::vector<std::string>{"30", "29", "28", "27", "26"}));

    // Deleted from the other device, so the tablet learns of it only through its next server
    // reading. 29 lies between 30 and 28 in that answer and is seen to be missing; 25 moves up to
    // fill the five.
    ASSERT_FALSE(cloudtest::wait<std::optional<foundation::Error>>(
        [&](auto done) { phone.db->document(items + "/29").deleteDocument(std::move(done)); }));
    ASSERT_TRUE(fromServer());
    EXPECT_EQ(cached(), (std::vector<std::string>{"30", "28", "27", "26", "25"}));
}

// The cache's field index lives in its file beside the documents: writes that move a document,
// drop the field or delete it keep the newest-first answer right, also for the next opening.
TEST(IndexedCache, TheCachesIndexFollowsEveryWriteAndOutlivesItsClient) {
    // The folder is named explicitly so that a second device can be opened on the same cache file
    // at the end.
    const auto folder = foundation::FileManager::dataRoot() / "devices" / "indexed-cache";
    auto phone = cloudtest::Device::make("indexed-cache", folder);
    const auto uid = phone.signUp("index@example.com", "secret-index-1")->uid();
    const std::string items = "users/" + uid + "/items";
    // Waits for each write to finish before the next one starts, so the outcome does not depend on
    // overlapping writes.
    auto write = [&](const std::string& id, DocumentData data) {
        ASSERT_FALSE(cloudtest::wait<std::optional<foundation::Error>>([&](auto done) {
            phone.db->document(items + "/" + id).setData(std::move(data), std::move(done));
        }));
    };
    for (int i = 1; i <= 20; ++i) write(std::to_string(i), {{"date", Timestamp(i, 0)}});
    // Takes the device as a parameter, so the very same question can be put to the client that
    // wrote and to the one that opens the file later.
    auto cached = [&](cloudtest::Device& device) {
        auto newest = device.db->collection(items).order("date", true).limit(3);
        auto snapshot = cloudtest::wait<std::expected<cloud::QuerySnapshot, foundation::Error>>(
            [&](auto done) { newest.getDocuments(cloud::FirestoreSource::cache, std::move(done)); });
        std::vector<std::string> ids;
        if (snapshot)
            for (const auto& document : snapshot->documents) ids.push_back(document.documentID());
        return ids;
    };
    EXPECT_EQ(cached(phone), (std::vector<std::string>{"20", "19", "18"}));

    write("5", {{"date", Timestamp(100, 0)}});            // moves to the top
    write("19", {{"title", Value("no date any more")}});  // leaves the ordering
    // With date 50 it would stand second, between 5 and 20. If its index entry survived the
    // deletion, the answer below would be wrong.
    write("new", {{"date", Timestamp(50, 0)}});
    ASSERT_FALSE(cloudtest::wait<std::optional<foundation::Error>>(
        [&](auto done) { phone.db->document(items + "/new").deleteDocument(std::move(done)); }));
    // 5 now has date 100 and leads; 19 has no date and drops out, so 18 moves up behind 20.
    const std::vector<std::string> expected{"5", "20", "18"};
    EXPECT_EQ(cached(phone), expected);

    auto reopened = cloudtest::Device::make("indexed-cache-again", folder);
    reopened.signIn("index@example.com", "secret-index-1");
    // Nothing was read from the server through this client, and the query asks the cache only, so
    // the right order must come from what the file holds.
    EXPECT_EQ(cached(reopened), expected);
}
