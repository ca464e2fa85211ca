// The tag cloud's wrapped lines: measured and placed, each line by its own tallest tag.
#include <gtest/gtest.h>

#include "Views/TagsCollectionView.hpp"
#include "reactive/ObservationTracking.hpp"

using namespace zova;

namespace {

TEST(FlowLayout, LinesWrapWhereTheNextTagWouldPassTheWidth) {
    const FlowLayout layout(10);
    struct Case {
        std::vector<ui::CGSize> sizes;
        std::optional<ui::CGFloat> width;
        ui::CGSize size;
        std::vector<ui::CGPoint> places;
    };
    const std::vector<Case> cases{
        {{}, 130, {130, 0}, {}},
        {{{40, 20}, {40, 30}, {40, 24}}, 130, {130, 30 + 10 + 24}, {{0, 0}, {50, 0}, {0, 40}}},
        // A tag wider than the lines stays alone, after an empty first line.
        {{{200, 20}}, 130, {130, 10 + 20}, {{0, 10}}},
        // Measured against 10: every tag starts a line, after an empty first one.
        {{{4, 20}, {4, 20}, {4, 20}},
         std::nullopt,
         {10, 10 + 20 + 10 + 20 + 10 + 20},
         {{0, 0}, {0, 30}, {0, 60}}},
    };
    for (const auto& each : cases) {
        const auto measured = layout.measure(each.sizes, each.width);
        EXPECT_EQ(measured, each.size) << each.sizes.size();
        EXPECT_EQ(layout.positions(each.sizes, {{0, 0}, measured}), each.places) << each.sizes.size();
    }
}

TEST(TagsFlowViewModel, OnlyADifferentListNotifies) {
    TagsFlowViewModel model;
    int changes = 0;
    const auto track = [&] {
        reactive::withObservationTracking([&] { (void)model.tags.get(); }, [&] { ++changes; });
    };
    track();
    model.tags.set({});
    EXPECT_EQ(changes, 0);
    model.tags.set({{"calm", "Calm"}});
    EXPECT_EQ(changes, 1);
    track();
    model.tags.set({{"calm", "Calm"}});
    EXPECT_EQ(changes, 1);
    auto view = TagsCollectionView::make();
    view->viewModel()->tags.set({{"calm", "Calm"}, {"slept", "Slept well"}});
    EXPECT_EQ(view->viewModel()->tags.get().size(), 2u);
}

}  // namespace
