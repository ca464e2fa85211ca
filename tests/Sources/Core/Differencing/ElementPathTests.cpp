/*
 * Checks that a path keeps its element and section numbers apart in equality, hashing and printed
 * text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <unordered_set>

#include "Core/Differencing/ElementPath.hpp"

namespace differencing {
namespace {

TEST(ElementPath, SwappedNumbersAreDifferentPathsAndHashDifferently) {
    const ElementPath oneInTwo{1, 2};
    const ElementPath twoInOne{2, 1};
    EXPECT_NE(oneInTwo, twoInOne);
    // A hash may in general collide for unequal values, but this test requires a result that
    // depends on the order of the two numbers.
    EXPECT_NE(std::hash<ElementPath>{}(oneInTwo), std::hash<ElementPath>{}(twoInOne));
    EXPECT_EQ(oneInTwo, (ElementPath{1, 2}));
    EXPECT_EQ(std::hash<ElementPath>{}(oneInTwo), std::hash<ElementPath>{}(ElementPath{1, 2}));

    // The third path equals the first, so the set keeps two of the three.
    const std::unordered_set<ElementPath> paths{oneInTwo, twoInOne, ElementPath{1, 2}};
    EXPECT_EQ(paths.size(), 2u);
}

TEST(ElementPath, DebugDescription) {
    EXPECT_EQ((ElementPath{0, 0}).debugDescription(), "[element: 0, section: 0]");
    EXPECT_EQ((ElementPath{12, 3}).debugDescription(), "[element: 12, section: 3]");
}

}  // namespace
}  // namespace differencing
