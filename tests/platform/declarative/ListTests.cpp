#include "HostFixture.hpp"
#include "declarative/Color.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/List.hpp"
#include "declarative/Text.hpp"
#include "ui/UIScrollView.hpp"

namespace {

using namespace declarative;
using declarativetest::HostFixture;

using ListTest = HostFixture;

View rows() {
    return List({Section("Reminders", {Text("First"), Text("Second").listRowInsets(EdgeInsets{4, 40, 4, 8}),
                                       Text("Third")
                                           .listRowBackground(Color(ui::UIColor::red()))
                                           .listRowSeparatorTint(Color(ui::UIColor::green()))}),
                 Text("Loose row")})
        .listStyle(ListStyle::insetGrouped);
}

TEST_F(ListTest, InsetGroupedSectionsAreCardsOfRowsWithTheirOwnInsetsAndBackings) {
    auto root = host(rows());
    auto first = frameInWindow(label(root, "First"));
    auto second = frameInWindow(label(root, "Second"));
    auto third = frameInWindow(label(root, "Third"));
    // The card is inset 16 from the screen; rows 20 inside it unless they say otherwise.
    EXPECT_EQ(first.minX(), 16 + 20);
    EXPECT_EQ(second.minX(), 16 + 40);
    EXPECT_EQ(third.minX(), 16 + 20);
    // Rows are at least 44 points tall, one below the other.
    EXPECT_NEAR(second.minY() - first.minY(), 44, 0.01);
    // The header shows in capitals above the card.
    auto header = label(root, "REMINDERS");
    ASSERT_NE(header, nullptr);
    EXPECT_LT(frameInWindow(header).maxY(), first.minY());
    // The third row's own backing fills its row across the card.
    std::shared_ptr<ui::UIView> backing;
    for (auto& view : find<ui::UIView>(root)) {
        if (view->backgroundColor() == ui::UIColor::red()) backing = view;
    }
    ASSERT_NE(backing, nullptr);
    const auto row = frameInWindow(backing);
    EXPECT_EQ(row.minX(), 16);
    EXPECT_EQ(row.size.width, 390 - 32);
    EXPECT_LE(row.minY(), third.minY());
    EXPECT_GE(row.maxY(), third.maxY());
    // A row outside any section makes a section of its own, below.
    EXPECT_GT(frameInWindow(label(root, "Loose row")).minY(), row.maxY() + 20);
}

TEST_F(ListTest, HeadersKeepTheirCaseWhenTheTextCaseIsSetToNone) {
    auto root = host(List({Section("Mixed Case", {Text("Row")})}).textCase(std::nullopt));
    EXPECT_NE(label(root, "Mixed Case"), nullptr);
}

TEST_F(ListTest, AHiddenContentBackgroundLeavesTheListClear) {
    auto shown = host(rows());
    EXPECT_TRUE(find<ui::UIScrollView>(shown).at(0)->backgroundColor().has_value());
    shown->removeFromSuperview();
    auto hidden = host(rows().scrollContentBackground(Visibility::hidden));
    EXPECT_FALSE(find<ui::UIScrollView>(hidden).at(0)->backgroundColor().has_value());
}

}  // namespace
