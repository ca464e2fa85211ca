/*
 * Loads the JSON catalogue bundled with the app in each language and checks that it decodes, that
 * two decoders agree on it and that the English images exist. shipped() goes through
 * StrapiBundle's own load, while decodedInFull() parses the same bytes into a tree and decodes
 * that. Where no catalogue is bundled, both tests are skipped instead of failing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Services/ContentAPI/Client/StrapiBundle.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/DailySession.hpp"
#include "Services/ContentAPI/Domain/Page.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/FileManager.hpp"

namespace zova {
namespace {

// The catalogue the app ships: resources/catalogue/<kind>-<language code>.json.
std::filesystem::path shippedFolder() { return foundation::Bundle::main()->resourcePath() / "catalogue"; }

// One file stands for the whole catalogue: if cards-en.json is there and another list is missing,
// the tests run and fail. With the error_code overload, a folder that cannot be examined counts as
// absent and does not throw.
bool catalogueShips() {
    std::error_code error;
    return std::filesystem::exists(shippedFolder() / "cards-en.json", error);
}

// A list that fails to load is recorded as a failure naming its kind and language, and an empty
// list is returned so that the remaining checks still run.
template <class T>
std::vector<T> shipped(const char* kind, Language language) {
    auto list = StrapiBundle().load<std::vector<T>>(kind, language);
    EXPECT_TRUE(list) << kind << "-" << code(language);
    return list.value_or(std::vector<T>());
}

// The full decoder must read the same list the fast one gives.
template <class T>
std::vector<T> decodedInFull(const char* kind, Language language) {
    // Reading and parsing failures return an empty list without a message. They show up in the
    // caller, where the empty list is compared with the one shipped() gave. The "data" envelope is
    // opened by hand here, as the decoder gets only the array.
    auto bytes = StrapiBundle::read(kind, language);
    if (!bytes) return {};
    auto tree = foundation::JSONDecoder::parse(foundation::stringFromData(*bytes));
    if (!tree) return {};
    auto list = ContentCoding::makeDecoder().decodeFromValue<std::vector<T>>((*tree)["data"]);
    EXPECT_TRUE(list) << kind << "-" << code(language) << ": " << (list ? "" : list.error().description());
    return list.value_or(std::vector<T>());
}

// A "zova-resource:///…" address names a file inside the app's resources.
void expectShippedFile(const std::string& address, const std::string& where) {
    constexpr std::string_view prefix = "zova-resource:///";
    // A fatal failure leaves only this helper, so the caller's loop goes on to the next address.
    ASSERT_TRUE(address.starts_with(prefix)) << where << ": " << address;
    EXPECT_TRUE(std::filesystem::is_regular_file(foundation::Bundle::main()->resourcePath() /
                                                 address.substr(prefix.size())))
        << where << ": " << address;
}

TEST(ShippedCatalogue, DecodesInEveryLanguage) {
    if (!catalogueShips()) GTEST_SKIP() << "no shipped catalogue in " << shippedFolder();
    for (Language language : allLanguages) {
        SCOPED_TRACE(std::string(code(language)));
        auto cards = shipped<AppDomain::Card>("cards", language);
        auto people = shipped<AppDomain::Person>("people", language);
        auto pages = shipped<AppDomain::Page>("pages", language);
        auto practices = shipped<AppDomain::DailySession>("daily-practices", language);
        // These checks give the comparisons below their weight, since two empty lists would also
        // be equal.
        EXPECT_FALSE(cards.empty());
        EXPECT_FALSE(people.empty());
        EXPECT_FALSE(pages.empty());
        EXPECT_FALSE(practices.empty());
        EXPECT_EQ(decodedInFull<AppDomain::Card>("cards", language), cards);
        EXPECT_EQ(decodedInFull<AppDomain::Person>("people", language), people);
        EXPECT_EQ(decodedInFull<AppDomain::DailySession>("daily-practices", language), practices);
        for (const auto& card : cards) {
            // A shipped card of a known type always has its content.
            if (card.type) {
                EXPECT_TRUE(card.content) << card.documentId;
            }
        }
    }
}

TEST(ShippedCatalogue, ImagesShipWithTheApp) {
    if (!catalogueShips()) GTEST_SKIP() << "no shipped catalogue in " << shippedFolder();
    for (const auto& card : shipped<AppDomain::Card>("cards", Language::english)) {
        expectShippedFile(card.cover.url, card.documentId);
    }
    for (const auto& person : shipped<AppDomain::Person>("people", Language::english)) {
        expectShippedFile(person.avatar.url, person.documentId);
    }
}

}  // namespace
}  // namespace zova
