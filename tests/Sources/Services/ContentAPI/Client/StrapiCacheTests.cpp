/*
 * Exercises the on-disk list cache through save, load and storedData, and looks at the files it
 * leaves. A list is written as a JSON envelope in a folder for its language and is decoded again
 * on load; whatever cannot be read comes back as nothing. The fixture's cacheFile() works out the
 * expected path without asking the cache, so the tests also pin down where files go. SetUp removes
 * that folder, so each test starts without stored lists.
 */
#include <sys/stat.h>

#include "ContentClientFixture.hpp"
#include "Services/ContentAPI/Client/StrapiCache.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/DailySession.hpp"

namespace zova {
namespace {

using AppDomain::Card;
using StrapiCacheTest = zova::testing::ContentClientTest;
using Cards = std::vector<Card>;

// The two cards differ only in id and documentId. The values are given by position, so they have
// to follow the order of Card's fields. The absent optionals make the round trip cover missing
// values too.
Cards twoCards() {
    Card card{1,
              "c1",
              std::nullopt,
              std::nullopt,
              "One",
              std::nullopt,
              {1, "m", "https://media.zova.app/a.png"},
              AppDomain::CardType::breathing,
              AppDomain::Content::breathing(),
              false,
              false,
              std::nullopt,
              ContentCoding::parseDate("2024-05-01"),
              std::nullopt};
    Card other = card;
    other.id = 2;
    other.documentId = "c2";
    return {card, other};
}

// An unreadable file gives an empty string, so two missing files would compare equal; the byte
// test below also checks how the text begins.
std::string fileText(const std::filesystem::path& path) {
    auto bytes = foundation::FileManager::defaultManager().contents(path);
    return bytes ? foundation::stringFromData(*bytes) : std::string();
}

TEST_F(StrapiCacheTest, KeepsOneFilePerLanguageAndKind) {
    auto cache = std::make_shared<StrapiCache>();
    // Nothing has been saved yet, so neither the raw read nor the decoded one may give a value.
    for (const char* name : {"cards.json", "people.json", "pages.json", "daily-practices.json"}) {
        EXPECT_FALSE(run(cache->storedData(name, Language::german))) << name;
        EXPECT_FALSE(run(cache->load<Cards>(name, Language::german))) << name;
    }
    const Cards cards = twoCards();
    run(cache->save(cards, "cards.json", Language::german));
    EXPECT_TRUE(std::filesystem::exists(cacheFile(Language::german, "cards.json")));
    std::vector<std::string> files;
    // Walks the whole cache and not just the German folder, so a leftover temporary file or a copy
    // under another language would show up.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cache->baseDirectory())) {
        if (entry.is_regular_file())
            files.push_back(std::filesystem::relative(entry.path(), cache->baseDirectory()));
    }
    EXPECT_EQ(files, std::vector<std::string>{"de/cards.json"});

    auto loaded = run(cache->load<Cards>("cards.json", Language::german));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, cards);
    // A missing language stays missing; the German list is not used in its place.
    EXPECT_FALSE(run(cache->load<Cards>("cards.json", Language::french)));
}

TEST_F(StrapiCacheTest, WritesTheSameBytesForTheSameList) {
    auto cache = std::make_shared<StrapiCache>();
    const Cards cards = twoCards();
    run(cache->save(cards, "cards.json", Language::english));
    const std::string first = fileText(cacheFile(Language::english, "cards.json"));
    run(cache->save(cards, "cards.json", Language::english));
    EXPECT_EQ(fileText(cacheFile(Language::english, "cards.json")), first);
    // Keys are written in alphabetical order and in snake case: "coming_soon" comes before
    // "cover", and documentId becomes "document_id". The fixed order is what makes two saves of
    // one list comparable byte for byte.
    EXPECT_TRUE(
        first.starts_with(R"({"data":[{"coming_soon":false,"cover":{"document_id":"m","id":1,"url":)"))
        << first;
    // The card's date was given as a day only, and is written as a full UTC timestamp with
    // milliseconds.
    EXPECT_NE(first.find(R"("released_at":"2024-05-01T00:00:00.000Z")"), std::string::npos) << first;
}

TEST_F(StrapiCacheTest, FollowsTheLanguageOfEachCall) {
    auto cache = std::make_shared<StrapiCache>();
    const Cards cards = twoCards();
    // Without a language argument the cache uses the app's language at the time of the call. The
    // first save goes to "en"; after the switch, the same call on the same object goes to "fr".
    run(cache->save(cards, "cards.json"));
    AppConfiguration::setLanguage(Language::french);
    run(cache->save(cards, "cards.json"));
    EXPECT_EQ(run(cache->load<Cards>("cards.json")), cards);
    EXPECT_TRUE(std::filesystem::exists(cacheFile(Language::english, "cards.json")));
    EXPECT_TRUE(std::filesystem::exists(cacheFile(Language::french, "cards.json")));
    EXPECT_EQ(cache->currentLanguageDirectory().filename(), "fr");
}

TEST_F(StrapiCacheTest, UndecodableFilesReadAsNothingAndStay) {
    auto cache = std::make_shared<StrapiCache>();
    const auto path = cacheFile(Language::english, "cards.json");
    std::filesystem::create_directories(path.parent_path());
    // In turn: an envelope without "data", a card that lacks required fields, JSON cut off in the
    // middle, and an empty file. Each logs one parsing error, hence the count of 4 below.
    for (const char* bad : {R"({"items":[]})", R"({"data":[{"id":1}]})", R"({"data":[)", ""}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bad;
        EXPECT_FALSE(run(cache->load<Cards>("cards.json", Language::english))) << bad;
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    EXPECT_EQ(diagnosticsStartingWith("StrapiCache parsing error: ").size(), 4u);

    // A stored empty list is a real result and must not be confused with having nothing stored.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << R"({"data":[]})";
    auto empty = run(cache->load<Cards>("cards.json", Language::english));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

// A device or a FIFO under a cache file's name once filled memory or blocked the load; a file
// beyond the largest list's limit cannot have come from a server answer.
TEST_F(StrapiCacheTest, OnlyRegularFilesWithinTheListLimitAreRead) {
    auto cache = std::make_shared<StrapiCache>();
    const auto folder = cacheFile(Language::english, "x").parent_path();
    std::filesystem::create_directories(folder);
    // Reading /dev/zero never reaches an end. The link also shows that the check looks at what a
    // link points to.
    std::filesystem::create_symlink("/dev/zero", folder / "zero.json");
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a plain
    // open would hang the load.
    ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0600), 0);
    // The text is valid JSON and 11 bytes over the limit, so its size is the only reason to refuse
    // it.
    std::ofstream(folder / "huge.json", std::ios::binary)
        << R"({"data":[])" << std::string(ContentAPISettings::largestListBytes(), ' ') << "}";
    for (const char* name : {"zero.json", "fifo.json", "huge.json"}) {
        EXPECT_FALSE(run(cache->load<Cards>(name, Language::english))) << name;
        EXPECT_FALSE(run(cache->storedData(name, Language::english))) << name;
    }
    // The files are turned away before any parsing, so no parsing error may be logged.
    EXPECT_TRUE(diagnosticsStartingWith("StrapiCache parsing error: ").empty());
}

TEST_F(StrapiCacheTest, AnOlderGenerationNeverReplacesANewerWrite) {
    auto cache = std::make_shared<StrapiCache>();
    Cards newer = twoCards();
    Cards older = {newer.front()};
    // The last argument is the generation. After 7, the write with 6 is dropped without an error
    // and two cards remain; the write with 8 goes through and leaves one. The lists differ in
    // length so that the size tells which write won.
    run(cache->save(newer, "cards.json", Language::english, 7));
    run(cache->save(older, "cards.json", Language::english, 6));
    EXPECT_EQ(run(cache->load<Cards>("cards.json", Language::english))->size(), 2u);
    run(cache->save(older, "cards.json", Language::english, 8));
    EXPECT_EQ(run(cache->load<Cards>("cards.json", Language::english))->size(), 1u);
}

}  // namespace
}  // namespace zova
