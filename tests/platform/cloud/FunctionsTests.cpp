// Callable functions: the caller's identity travels with each call, answers and errors arrive
// on the main queue, time limits hold, and the back end's own functions do what the app needs
// (existence checks, merging an anonymous account, shared lists).
#include <gtest/gtest.h>

#include <cstdlib>
#include "CloudTestSupport.hpp"
#include "cloud/BackendConfiguration.hpp"
#include "cloud/Functions.hpp"
#include "cloud/FunctionsErrorCode.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/DocumentServer.hpp"
#include "cloud/backend/FunctionsServer.hpp"
#include "foundation/Clock.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/PropertyList.hpp"
#include "foundation/TimeZone.hpp"
#include "foundation/UserDefaults.hpp"

using cloudtest::Device;
using cloudtest::wait;
using foundation::JSONValue;
using CallResult = std::expected<cloud::HTTPSCallableResult, foundation::Error>;

namespace {

// A success counts as 0, so a table of cases can name 0 as the expected error and check answers
// and failures with one comparison. The overload below turns a named error into the same plain
// number.
long code(const CallResult& result) { return result ? 0 : result.error().code; }
long code(cloud::FunctionsErrorCode value) { return static_cast<long>(value); }

// Turns the callback style into a return value: wait supplies the done callback and gives back
// what it received. The data is moved out inside the lambda, so the lambda must run no more than
// once. Without data the callable is handed nullopt, which is not the same as an empty object.
CallResult call(const Device& device, const std::string& name, std::optional<JSONValue> data = std::nullopt) {
    auto functions = cloud::Functions::functions(device.app);
    return wait<CallResult>(
        [&](auto done) { functions->httpsCallable(name).call(std::move(data), std::move(done)); });
}

// Throws on failure because a fatal gtest assertion may stand only in a function returning void,
// and this one has a user to return. The exception ends the test before it can go on without a
// user.
std::shared_ptr<cloud::User> signInAnonymously(Device& device) {
    auto result = wait<std::expected<cloud::AuthDataResult, foundation::Error>>(
        [&](auto done) { device.auth->signInAnonymously(std::move(done)); });
    if (!result) throw std::runtime_error(result.error().localizedDescription);
    return result->user;
}

// The string returned here is what the merge test sends as proof of the anonymous account, and
// what the direct server test passes as the caller's identity. A failure throws, as in the sign-in
// helper.
std::string idToken(const std::shared_ptr<cloud::User>& user) {
    auto token = wait<std::expected<std::string, foundation::Error>>(
        [&](auto done) { user->getIDToken(std::move(done)); });
    if (!token) throw std::runtime_error(token.error().localizedDescription);
    return *token;
}

// Writes a shared document as the back end does (clients may only read "var").
void writeShared(const std::string& path, cloud::DocumentData data) {
    // Opens the back end that the devices share, so a document committed here is what the next
    // function call reads.
    auto database = cloud::backend::BackendDatabase::open(cloudtest::sharedBackend());
    // A failed ASSERT returns from this helper only. The calling test records the failure and
    // carries on with its next line.
    ASSERT_TRUE(database);
    cloud::backend::DocumentServer server(*database);
    cloud::backend::Write write;
    write.path = path;
    write.data = std::move(data);
    ASSERT_TRUE(server.commit(cloud::backend::Caller::backend(), {write}));
}

}  // namespace

TEST(Functions, UserExistsAnswersForAddressesAndNumbersAndRefusesAmbiguousData) {
    auto device = Device::make("phone");
    device.signUp("ada@example.com", "secret-ada-1");

    struct Case {
        JSONValue data;
        long error;
        // Read only when the call succeeded; in the rows that expect an error the value has no
        // effect.
        bool exists;
    };
    // The first row differs from the signed-up address in letter case and must still be found. An
    // unknown address or number is a normal answer of false, not an error. Giving both keys, a
    // number as the address, or a bare string instead of an object is refused as invalidArgument.
    const Case cases[] = {
        {JSONValue::Object{{"email", "ADA@example.com"}}, 0, true},
        {JSONValue::Object{{"email", "bob@example.com"}}, 0, false},
        {JSONValue::Object{{"phoneNumber", "+15550001111"}}, 0, false},
        {JSONValue::Object{{"email", "a@b.c"}, {"phoneNumber", "+1555"}},
         code(cloud::FunctionsErrorCode::invalidArgument), false},
        {JSONValue::Object{{"email", 7}}, code(cloud::FunctionsErrorCode::invalidArgument), false},
        {JSONValue("ada@example.com"), code(cloud::FunctionsErrorCode::invalidArgument), false},
    };
    for (const auto& c : cases) {
        auto result = call(device, "User_exists", c.data);
        // The row's data is printed with a failure, since the line number is the same for every
        // row.
        EXPECT_EQ(code(result), c.error) << c.data.serialized().value_or("?");
        if (result) {
            EXPECT_EQ(result->data.boolValue(), c.exists) << c.data.serialized().value_or("?");
        }
    }
}

TEST(Functions, UnknownNamesOfflineServerAndSignedOutCallersGetTheirErrors) {
    auto device = Device::make("phone");
    // The caller is signed out here, and an unknown name is still reported as notFound and not as
    // unauthenticated.
    EXPECT_EQ(code(call(device, "no_such_function")), code(cloud::FunctionsErrorCode::notFound));
    EXPECT_EQ(code(call(device, "mainTab_recommendations", JSONValue::Object{{"version", "2"}})),
              code(cloud::FunctionsErrorCode::unauthenticated));
    // A signed-out caller may still ask the open functions.
    auto resolved = call(device, "linkTracker_resolve");
    // The dereference below needs a value, so a failed call has to end the test here.
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->data, JSONValue(JSONValue::Object{}));

    ::setenv("ZOVA_CLOUD_OFFLINE", "1", 1);
    // The same call succeeded a moment ago, so the changed result comes from the offline switch
    // alone. It is thrown last because the checks above need a server that answers.
    EXPECT_EQ(code(call(device, "linkTracker_resolve")), code(cloud::FunctionsErrorCode::unavailable));
}

// Two events compete to finish the call: its time limit and the server's answer. The test counts
// deliveries to show that whichever comes second is not passed on.
TEST(Functions, ACallThatOutlivesItsTimeLimitEndsOnceWithDeadlineExceeded) {
    auto device = Device::make("phone");
    auto functions = cloud::Functions::functions(device.app);
    auto callable = functions->httpsCallable("linkTracker_resolve");
    // Short enough that the limit will normally pass before the answer is in. The interval is set
    // on the callable before the call starts.
    callable.timeoutInterval = 0.001;
    int deliveries = 0;
    std::optional<CallResult> first;
    // The callback captures the counter and the result by reference, so both must stay in scope
    // while a delivery may still come. Only the first result is kept; a second one would raise the
    // count without hiding what came first.
    callable.call(std::nullopt, [&](CallResult result) {
        ++deliveries;
        if (!first) first = std::move(result);
    });
    // Runs the loop just until the first delivery. The count is checked later, after the extra 300
    // ms in which a second delivery would show up.
    cloudtest::runUntil([&] { return deliveries > 0; });
    // Let a late answer arrive: it must be dropped.
    foundation::RunLoop::main().runFor(std::chrono::milliseconds(300));
    EXPECT_EQ(deliveries, 1);
    ASSERT_TRUE(first);
    // On a quick machine the answer may beat the limit, and that is accepted. Only a failure is
    // examined, and it must then be deadlineExceeded.
    if (!*first) {
        EXPECT_EQ(first->error().code, code(cloud::FunctionsErrorCode::deadlineExceeded));
    }
}

// The anonymous user owns a profile, r1 and r2, while the account owns only an r2 of its own.
// After the merge r1 and the profile must have come across, and the r2 that both sides hold must
// keep the account's value.
TEST(Functions, MergingMovesTheAnonymousDocumentsKeepsTheCallersAndNeedsTheAnonymousToken) {
    auto device = Device::make("phone");
    auto anonymous = signInAnonymously(device);
    const auto anonymousUid = anonymous->uid();
    // The set helper's result is empty on success and holds an error otherwise, hence
    // ASSERT_FALSE.
    ASSERT_FALSE(device.set("users/" + anonymousUid, {{"name", cloud::Value("anon")}}));
    ASSERT_FALSE(device.set("users/" + anonymousUid + "/records/r1", {{"seconds", cloud::Value(60)}}));
    ASSERT_FALSE(device.set("users/" + anonymousUid + "/records/r2", {{"seconds", cloud::Value(30)}}));
    // Taken while the anonymous user is still signed in, because the sign-out follows and the
    // merge is asked for by another account on another device.
    const auto anonymousToken = idToken(anonymous);

    ASSERT_TRUE(device.auth->signOut());
    auto other = Device::make("tablet");
    auto account = other.signUp("ada@example.com", "secret-ada-1");
    // Same document name as the anonymous r2 but 99 instead of 30, so the later reading tells
    // which side won.
    ASSERT_FALSE(other.set("users/" + account->uid() + "/records/r2", {{"seconds", cloud::Value(99)}}));

    // A made-up token moves nothing.
    EXPECT_EQ(code(call(other, "User_mergeAnonymousAfterSignIn",
                        JSONValue::Object{{"anonymousIdToken", "forged"}})),
              code(cloud::FunctionsErrorCode::permissionDenied));
    // A missing token is a malformed request and gets invalidArgument, whereas a token that is
    // present but does not hold up gets permissionDenied.
    EXPECT_EQ(code(call(other, "User_mergeAnonymousAfterSignIn", JSONValue::Object{})),
              code(cloud::FunctionsErrorCode::invalidArgument));

    ASSERT_TRUE(call(other, "User_mergeAnonymousAfterSignIn",
                     JSONValue::Object{{"anonymousIdToken", anonymousToken}}));
    // Reads from the server because the merge happened there; the tablet's cache could still hold
    // the state before it.
    auto moved = other.get("users/" + account->uid() + "/records/r1", cloud::FirestoreSource::server);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->get("seconds"), cloud::Value(60));
    auto kept = other.get("users/" + account->uid() + "/records/r2", cloud::FirestoreSource::server);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->get("seconds"), cloud::Value(99));
    auto profile = other.get("users/" + account->uid(), cloud::FirestoreSource::server);
    ASSERT_TRUE(profile);
    // The test wrote no name for the account, so "anon" can only have come from the anonymous
    // profile.
    EXPECT_EQ(profile->get("name"), cloud::Value("anon"));

    // The anonymous account is gone, so its token no longer works for a second merge.
    EXPECT_EQ(code(call(other, "User_mergeAnonymousAfterSignIn",
                        JSONValue::Object{{"anonymousIdToken", anonymousToken}})),
              code(cloud::FunctionsErrorCode::permissionDenied));
}

// Asks each function twice, first while the shared documents are absent and then after they are
// written, so both the empty and the filled answer are covered.
TEST(Functions, SharedListsAnswerFromTheBackEndsDocuments) {
    auto device = Device::make("phone");
    device.signUp("ada@example.com", "secret-ada-1");
    // A missing recommendations document gives an empty list, while the daily practice and the
    // quote below give notFound: a list can be empty, but a single item has nothing to return.
    auto empty = call(device, "mainTab_recommendations", JSONValue::Object{{"version", "2"}});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->data, JSONValue(JSONValue::Array{}));
    EXPECT_EQ(code(call(device, "mainTab_dailyPractice", JSONValue::Object{{"timeZoneOffsetSeconds", 3600}})),
              code(cloud::FunctionsErrorCode::notFound));
    EXPECT_EQ(code(call(device, "dailyQuote_getUrl")), code(cloud::FunctionsErrorCode::notFound));

    // The 3 in the middle is not text and must be left out of the answer without spoiling it: a,
    // 3, b comes back as a, b.
    writeShared("var/recommendations",
                {{"items",
                  cloud::Value(cloud::Value::Array{cloud::Value("a"), cloud::Value(3), cloud::Value("b")})}});
    writeShared("var/dailyPractice",
                {{"items", cloud::Value(cloud::Value::Array{cloud::Value("one"), cloud::Value("two")})}});
    writeShared("var/dailyQuote", {{"url", cloud::Value("https://example.com/q.png")}});

    auto ids = call(device, "mainTab_recommendations", JSONValue::Object{{"version", "2"}});
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->data, JSONValue(JSONValue::Array{"a", "b"}));
    auto practice =
        call(device, "mainTab_dailyPractice", JSONValue::Object{{"timeZoneOffsetSeconds", -18000}});
    ASSERT_TRUE(practice);
    // The pointer is null when the answer has no text under that key, so it is checked before it
    // is dereferenced.
    const auto* item = practice->data["itemLongId"].stringValue();
    ASSERT_NE(item, nullptr);
    // The entry depends on the day the test runs, so either one is right. The offset of -18000
    // seconds is five hours behind UTC and shows that negative offsets are accepted.
    EXPECT_TRUE(*item == "one" || *item == "two");
    EXPECT_EQ(code(call(device, "mainTab_dailyPractice", JSONValue::Object{{"timeZoneOffsetSeconds", "x"}})),
              code(cloud::FunctionsErrorCode::invalidArgument));
    auto quote = call(device, "dailyQuote_getUrl");
    ASSERT_TRUE(quote);
    EXPECT_EQ(quote->data, JSONValue("https://example.com/q.png"));
}

// A new back end starts with the shared lists it is provisioned with; provisioning again never
// replaces what the back end holds by then, and only shared documents can be provisioned.
TEST(Functions, ProvisionedSharedListsAnswerUntilTheBackEndChangesThem) {
    auto device = Device::make("phone");
    device.signUp("ada@example.com", "secret-ada-1");
    auto functions = cloud::Functions::functions(device.app);
    // Builds a document in the shape that the list functions read: one field, items, holding an
    // array of texts.
    const auto list = [](std::initializer_list<const char*> ids) {
        cloud::Value::Array items;
        for (const char* id : ids) items.emplace_back(id);
        return cloud::DocumentData{{"items", cloud::Value(std::move(items))}};
    };
    std::vector<foundation::Error> failures;
    // Gathers errors instead of failing at once, so the test can check at the end of each stage
    // that none, or exactly one, was reported. It refers to the local vector, which therefore has
    // to outlive the provisioning.
    const auto keep = [&](const foundation::Error& error) { failures.push_back(error); };
    functions->provisionSharedDocuments(
        {{"var/recommendations", list({"a", "b"})}, {"var/dailyPractice", list({"only"})}}, keep);
    auto ids = call(device, "mainTab_recommendations", JSONValue::Object{{"version", "2"}});
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->data, JSONValue(JSONValue::Array{"a", "b"}));
    // A list with one entry gives the same item on any day, so the exact text can be expected
    // here.
    auto practice = call(device, "mainTab_dailyPractice", JSONValue::Object{{"timeZoneOffsetSeconds", 0}});
    ASSERT_TRUE(practice);
    EXPECT_EQ(practice->data["itemLongId"], JSONValue("only"));

    // The back end's own change comes between two provisionings with the same list. If the second
    // one overwrote it, the answer would be a, b again instead of the single changed entry.
    writeShared("var/recommendations", list({"changed"}));
    functions->provisionSharedDocuments({{"var/recommendations", list({"a", "b"})}}, keep);
    ids = call(device, "mainTab_recommendations", JSONValue::Object{{"version", "2"}});
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->data, JSONValue(JSONValue::Array{"changed"}));
    // Provisioning a document that already exists is skipped quietly and is not reported as an
    // error.
    EXPECT_TRUE(failures.empty());

    // A path outside the shared documents is refused through the callback, not by a return value.
    // The call that follows is made only for the waiting: it lets the error arrive before the
    // vector is examined.
    functions->provisionSharedDocuments({{"users/someone", list({"x"})}}, keep);
    (void)call(device, "mainTab_recommendations", JSONValue::Object{{"version", "2"}});
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code, code(cloud::FunctionsErrorCode::invalidArgument));
}

// Without one address for everybody, the quote of the day is today's entry of the shared list,
// in the language the caller's client sends with the call; the next entry once the back end's
// local day turns.
struct DailyQuoteTest : ::testing::Test {
    // 2026-01-01 20:59 UTC, a minute before midnight in the back end's zone (UTC+3).
    std::shared_ptr<foundation::ManualClock> clock =
        foundation::ManualClock::install(foundation::Date{1767225600.0 + 20 * 3600 + 59 * 60});
    // Declared after the clock on purpose: members are initialised in order, so the device is
    // created when the manual clock is already in place.
    Device device = Device::make("phone");

    DailyQuoteTest() {
        foundation::TimeZone::setCurrentOverride(foundation::TimeZone::withSecondsFromGMT(3 * 3600));
        device.signUp("ada@example.com", "secret-ada-1");
        // Makes one day's entry, with a picture for each language. For "0" it is en e0, ja j0 and
        // pt-BR p0, so the letter of an answer shows the language and the digit shows the day.
        const auto day = [](const std::string& n) {
            return cloud::Value(cloud::Value::Map{{"en", cloud::Value("e" + n)},
                                                  {"ja", cloud::Value("j" + n)},
                                                  {"pt-BR", cloud::Value("p" + n)}});
        };
        writeShared("var/dailyQuote", {{"items", cloud::Value(cloud::Value::Array{day("0"), day("1")})}});
    }
    // The zone and the clock are set through static functions and would outlive the fixture, so
    // both are cleared for the tests that run afterwards.
    ~DailyQuoteTest() override {
        foundation::TimeZone::setCurrentOverride(std::nullopt);
        foundation::Clock::setShared(nullptr);
    }
    // Stores the client's language list first, because the call that follows takes the language
    // from there. Failures come back as text too, such as "error" and the code, so that a test can
    // compare plain strings and see the reason in the message.
    std::string quoteIn(const std::vector<std::string>& languages) {
        foundation::PropertyList::Array tags(languages.begin(), languages.end());
        foundation::UserDefaults::standard()->set("AppleLanguages", std::move(tags));
        auto quote = call(device, "dailyQuote_getUrl");
        if (!quote) return "error " + std::to_string(quote.error().code);
        const auto* text = quote->data.stringValue();
        return text ? *text : "not a text";
    }
};

TEST_F(DailyQuoteTest, TheClientsLanguagePicksTheDaysPictureAndEnglishStandsIn) {
    const std::string today = quoteIn({"en"});
    ASSERT_TRUE(today == "e0" || today == "e1") << today;
    // Which of the two entries belongs to this date is not assumed. If English gives e1, n is "1"
    // and the Japanese row expects j1.
    const std::string n = today.substr(1);
    struct Case {
        std::vector<std::string> languages;
        std::string picture;
    };
    // In the third row the regional tag ja-JP has no picture of its own; the plain ja must be
    // tried before the client's second language, or the answer would be English.
    const Case cases[] = {
        {{"ja"}, "j" + n},
        {{"pt-BR"}, "p" + n},
        {{"ja-JP", "en"}, "j" + n},
        {{"fr"}, "e" + n},  // the day has no French picture
    };
    for (const auto& c : cases) EXPECT_EQ(quoteIn(c.languages), c.picture) << c.languages.front();
}

TEST_F(DailyQuoteTest, ThePictureChangesAtTheBackEndsMidnightAndComesRound) {
    const std::string before = quoteIn({"ja"});
    // From 23:59 local time two minutes lead to 00:01, which is the next day in the zone UTC+3 but
    // still the same day in UTC. A day counted in UTC would leave the picture unchanged.
    clock->advance(foundation::seconds(60 * 2));
    const std::string after = quoteIn({"ja"});
    EXPECT_NE(after, before) << "a new local day, a new picture";
    // Being different is not enough, since an error text would differ as well; the answer has to
    // be one of the Japanese pictures.
    EXPECT_TRUE(after == "j0" || after == "j1") << after;
    // 86,340 seconds after 00:01 is exactly 00:00 of the third day, so this also checks that the
    // new day begins at midnight itself. With two entries the choice is back at the first one.
    clock->advance(foundation::seconds(86'400 - 60));
    EXPECT_EQ(quoteIn({"ja"}), before) << "two pictures: the first again on the third day";

    writeShared("var/dailyQuote", {{"url", cloud::Value("https://example.com/q.png")}});
    EXPECT_EQ(quoteIn({"ja"}), "https://example.com/q.png") << "one address for everybody wins";
}

// The back end compares language tags as clients write them, and answers notFound for a day it
// cannot give a picture of.
TEST_F(DailyQuoteTest, TheBackEndMatchesTagsLooselyAndRefusesDaysWithoutAPicture) {
    auto database = cloud::backend::BackendDatabase::open(cloudtest::sharedBackend());
    ASSERT_TRUE(database);
    // Talks to the server object directly, so the locale can be any text or absent, which a
    // client's language settings would not allow so freely.
    cloud::backend::FunctionsServer server(*database);
    const auto token = idToken(device.auth->currentUser());
    const auto ask = [&](std::optional<std::string> locale) {
        // Only the first letter is kept, because it names the language while the digit depends on
        // the day. An answer that is not text becomes "error 0", which matches no expected value.
        auto answer = server.call("dailyQuote_getUrl", JSONValue(nullptr), token, locale);
        return answer && answer->stringValue() ? answer->stringValue()->substr(0, 1)
                                               : "error " + std::to_string(answer ? 0 : answer.error().code);
    };
    struct Case {
        std::optional<std::string> locale;
        std::string picture;
    };
    // A bare pt finds the regional pt-BR, letter case and underscores make no difference, and
    // ja_JP falls back to ja. A language without a picture, or no locale, gets English.
    const Case cases[] = {
        {"pt", "p"}, {"PT_br", "p"}, {"ja_JP", "j"}, {"de-AT", "e"}, {"", "e"}, {std::nullopt, "e"},
    };
    for (const auto& c : cases) EXPECT_EQ(ask(c.locale), c.picture) << c.locale.value_or("none");

    const std::string missing = "error " + std::to_string(code(cloud::FunctionsErrorCode::notFound));
    // Five ways to have no picture for a German caller: neither de nor en in the entry, an English
    // value that is not text, an entry that is not a map, an empty list, and items that is no
    // list. No list has more than one entry, so the day does not matter.
    const cloud::Value days[] = {
        cloud::Value(cloud::Value::Array{cloud::Value(cloud::Value::Map{{"ja", cloud::Value("j")}})}),
        cloud::Value(cloud::Value::Array{cloud::Value(cloud::Value::Map{{"en", cloud::Value(7)}})}),
        cloud::Value(cloud::Value::Array{cloud::Value("e")}),
        cloud::Value(cloud::Value::Array{}),
        cloud::Value("e"),
    };
    for (const auto& items : days) {
        writeShared("var/dailyQuote", {{"items", items}});
        EXPECT_EQ(ask("de"), missing);
    }
}
