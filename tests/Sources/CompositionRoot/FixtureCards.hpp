#pragma once

// Cards of the content client's fixture file of every card kind, for tests that open one
// through the app's own routers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/ContentCoding.hpp"
#include "foundation/JSONDecoder.hpp"

namespace zova {

// The fixture card with `documentId`; a test failure and an empty card when it is missing.
inline AppDomain::Card fixtureCard(std::string_view documentId) {
    const auto fixtures =
        std::filesystem::path(std::getenv("ZOVA_SOURCE_DIR")) / "tests/Sources/Services/ContentAPI/fixtures";
    std::ifstream file(fixtures / "cards-every-kind.json", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    auto tree = foundation::JSONDecoder::parse(text.str());
    EXPECT_TRUE(tree);
    if (!tree) return {};
    auto cards = ContentCoding::makeDecoder().decodeFromValue<std::vector<AppDomain::Card>>((*tree)["data"]);
    EXPECT_TRUE(cards);
    if (!cards) return {};
    for (auto& card : *cards)
        if (card.documentId == documentId) return card;
    ADD_FAILURE() << "no fixture card " << documentId;
    return {};
}

// The fixture's sleep story.
inline AppDomain::Card storyCard() { return fixtureCard("c-story"); }

}  // namespace zova
