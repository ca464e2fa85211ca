/*
 * Loads card and person records from JSON fixture files before each test and puts the people into
 * a content store registered with the shared locator. Tests then fetch records by document id,
 * both as input for the code they exercise and as the values they expect back. The order matters:
 * the people are decoded first, then the store is registered, and only then resolved and filled.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/ContentCoding.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/DailySessionStore.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ContentStore/NewContentService.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ContentStore/RecentContentStore.hpp"
#include "Services/ContentStore/RecommendationsStore.hpp"
#include "foundation/JSONDecoder.hpp"

namespace zova::testing {

// The fixture catalogue: cards of every kind by document id, and its people in a catalogue of
// the test's own that stands in for the app's.
class CatalogueTest : public ::testing::Test {
protected:
    // A fatal assertion here ends the set-up and keeps the test body from running, so tests may
    // rely on both lists being loaded.
    void SetUp() override {
        auto cards = dataOf<AppDomain::Card>("cards-every-kind.json");
        ASSERT_TRUE(cards);
        cards_ = std::move(*cards);
        auto people = dataOf<AppDomain::Person>("shipped/catalogue/people-en.json");
        ASSERT_TRUE(people);
        people_ = std::move(*people);
        Locator::shared().registerShared<ContentStore>([] {
            // One settings object is shared by the four collaborators that take it, so they all
            // work from the same instance.
            auto settings = std::make_shared<UserSettings>();
            return std::make_shared<ContentStore>(
                ContentStore::Dependencies{std::make_shared<NewContentStore>(settings),
                                           std::make_shared<DailySessionStore>(settings),
                                           std::make_shared<RecommendationsStore>(settings),
                                           std::make_shared<FavoritesStore>(),
                                           std::make_shared<RecentContentStore>(),
                                           std::make_shared<NewContentService>(settings),
                                           {},
                                           {},
                                           {}});
        });
        Locator::shared().resolve<ContentStore>()->setPeople(people_);
    }

    // Returns a reference into cards_, good only while the fixture lives and the vector is
    // unchanged. The first match wins if an id repeats; an unknown id throws, which fails the test
    // with the id in the message.
    const AppDomain::Card& card(const std::string& documentId) const {
        for (const auto& card : cards_) {
            if (card.documentId == documentId) return card;
        }
        throw std::runtime_error("no fixture card " + documentId);
    }
    const AppDomain::Person& person(const std::string& documentId) const {
        for (const auto& person : people_) {
            if (person.documentId == documentId) return person;
        }
        throw std::runtime_error("no fixture person " + documentId);
    }

    std::vector<AppDomain::Card> cards_;
    std::vector<AppDomain::Person> people_;

private:
    template <class T>
    static std::optional<std::vector<T>> dataOf(const std::string& name) {
        // A file that cannot be opened leaves the text empty, which does not parse, so a missing
        // fixture also ends as nullopt.
        std::ifstream file(std::filesystem::path(ZOVA_CONTENT_FIXTURES) / name, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        auto tree = foundation::JSONDecoder::parse(text.str());
        if (!tree) return std::nullopt;
        auto decoded = ContentCoding::makeDecoder().decodeFromValue<std::vector<T>>((*tree)["data"]);
        if (!decoded) return std::nullopt;
        return std::move(*decoded);
    }
};

}  // namespace zova::testing
