/*
 * Creates, prints, parses and compares UUIDs. A default-constructed UUID is a fresh random one,
 * while fromString() accepts only the 36-character dashed form and returns nothing for the rest.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "foundation/UUID.hpp"

namespace {

using foundation::UUID;

TEST(UUID, NewIdentifiersAreRandomVersion4InCanonicalUpperCase) {
    std::unordered_set<UUID> seen;
    for (int i = 0; i < 1000; ++i) {
        const UUID uuid;
        const std::string text = uuid.uuidString();
        ASSERT_EQ(text.size(), 36u);
        // Index 14 opens the third group (8 + 1 + 4 + 1) and holds the version. Index 19 opens the
        // fourth, where the variant bits 10 leave only 8, 9, A or B.
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos) << text;
        EXPECT_EQ(text.find_first_of("abcdef"), std::string::npos) << text;
        // insert() reports false for a value already present, so this relies on the hash and
        // equality checked at the end.
        EXPECT_TRUE(seen.insert(uuid).second) << "repeated " << text;
    }
}

TEST(UUID, RoundTripsThroughItsTextInEitherCase) {
    const UUID uuid;
    EXPECT_EQ(UUID::fromString(uuid.uuidString()), uuid);
    const auto lower = UUID::fromString("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->uuidString(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(lower->bytes()[0], 0xE6);
}

TEST(UUID, RefusesEverythingButTheCanonicalForm) {
    // The last text has the right length and number of dashes, but its first dash comes one digit
    // early, so counting characters alone would let it through.
    for (const char* text : {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5",
                             "E621E1F8-C36C-495A-93FC-0C247A3E6E5FF", "E621E1F8-C36C-495A-93FC_0C247A3E6E5F",
                             "G621E1F8-C36C-495A-93FC-0C247A3E6E5F", "{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}",
                             "E621E1F-8C36C-495A-93FC-0C247A3E6E5F"}) {
        EXPECT_FALSE(UUID::fromString(text)) << text;
    }
}

TEST(UUID, OrdersAndComparesByBytes) {
    // The two differ only in their last byte, so the comparison has to go through all sixteen.
    const auto low = UUID::fromString("00000000-0000-4000-8000-000000000001");
    const auto high = UUID::fromString("00000000-0000-4000-8000-000000000002");
    EXPECT_LT(*low, *high);
    EXPECT_NE(*low, *high);
    // Equal values must hash alike even when parsed separately, or an unordered_set would keep
    // duplicates.
    EXPECT_EQ(std::hash<UUID>{}(*low),
              std::hash<UUID>{}(*UUID::fromString("00000000-0000-4000-8000-000000000001")));
}

}  // namespace
