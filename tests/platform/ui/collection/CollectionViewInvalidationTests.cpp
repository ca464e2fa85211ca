/*
 * Checks which changes make a collection view lay out again, and in what state the layout is asked
 * about them. One test runs a table of changes against a compositional layout whose cell frames
 * reveal the width and traits it was given. The other uses a flow layout that records the view's
 * size each time it is asked about new bounds, and counts its preparations. Both make a change,
 * run a layout pass and only then read the frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "CollectionTestSupport.hpp"
#include "ui/NSCollectionLayoutGroup.hpp"
#include "ui/NSCollectionLayoutSection.hpp"
#include "ui/UICollectionViewCompositionalLayout.hpp"

namespace {

using namespace collectiontest;
using Dimension = NSCollectionLayoutDimension;

// Two cells to a row, 60 tall in the light appearance and 80 in the dark, so the room the
// layout is given and the traits it reads both show in the cells' frames.
std::shared_ptr<UICollectionViewCompositionalLayout> pairsLayout(UIContentInsetsReference reference) {
    UICollectionViewCompositionalLayoutConfiguration configuration;
    // Chooses which insets are taken off the width before the section is laid out.
    configuration.contentInsetsReference = reference;
    return UICollectionViewCompositionalLayout::make(
        [](std::ptrdiff_t, const NSCollectionLayoutEnvironment& environment) {
            // Read each time the section is built, so the height follows a new appearance only if
            // the layout runs this function again.
            const bool dark = environment.traitCollection.userInterfaceStyle == UIUserInterfaceStyle::dark;
            const auto height = Dimension::absolute(dark ? 80 : 60);
            auto cell = NSCollectionLayoutItem::make(
                NSCollectionLayoutSize::size(Dimension::fractionalWidth(0.5), height));
            return NSCollectionLayoutSection::make(NSCollectionLayoutGroup::horizontal(
                NSCollectionLayoutSize::size(Dimension::fractionalWidth(1), height), {cell}));
        },
        configuration);
}

struct Case {
    const char* name;
    UIContentInsetsReference reference;
    std::function<void(UIWindow&, UICollectionView&)> change;
    CGRect first, second;  // the frames of the first two cells after the change
};

TEST(CollectionViewInvalidation, WhatTheLayoutLaysOutInChangingLaysItOutAgain) {
    using Reference = UIContentInsetsReference;
    const std::vector<Case> cases = {
        {"a content inset",
         Reference::none,
         [](UIWindow&, UICollectionView& v) {
             // Insets are given as top, left, bottom, right. The width shrinks to 390 - 40 = 350,
             // so each cell gets 175. The cells still start at x 0, because a content inset does
             // not shift content coordinates.
             v.setContentInset({0, 20, 0, 20});
         },
         {0, 0, 175, 60},
         {175, 0, 175, 60}},
        {"the safe area",
         Reference::safeArea,
         [](UIWindow& w, UICollectionView&) {
             // 390 - 88 = 302 leaves 151 for each cell. The first starts at the inset of 44 and
             // the second at 44 + 151 = 195.
             w.setWindowSafeAreaInsets({0, 44, 0, 44});
         },
         {44, 0, 151, 60},
         {195, 0, 151, 60}},
        {"the layout margins",
         Reference::layoutMargins,
         [](UIWindow&, UICollectionView& v) {
             // 390 - 60 = 330 leaves 165 for each cell, starting at 30 and 195.
             v.setLayoutMargins({0, 30, 0, 30});
         },
         {30, 0, 165, 60},
         {195, 0, 165, 60}},
        {"the traits",
         Reference::none,
         [](UIWindow&, UICollectionView& v) { v.setOverrideUserInterfaceStyle(UIUserInterfaceStyle::dark); },
         {0, 0, 195, 80},
         {195, 0, 195, 80}},
        {"the width",
         Reference::none,
         [](UIWindow&, UICollectionView& v) {
             v.setFrame({0, 0, 300, 844});
         },
         {0, 0, 150, 60},
         {150, 0, 150, 60}},
        {"only the scroll position",
         Reference::none,
         [](UIWindow&, UICollectionView& v) {
             // The counter-check: the frames must stay as they were. An offset of 30 is less than
             // one row of 60, so the first two cells are still on show to be read.
             v.setContentOffset({0, 30});
         },
         {0, 0, 195, 60},
         {195, 0, 195, 60}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the changes from adding up.
        CollectionFixture f;
        f.view->setCollectionViewLayout(pairsLayout(c.reference), false);
        // Without this, default margins would narrow the cells in the layout margins case and the
        // common starting frame below would not hold.
        f.view->setLayoutMargins({});
        f.fill({CollectionFixture::range(0, 40)});
        // Fixes the starting point, so a difference afterwards comes from the change and not from
        // the setup.
        ASSERT_EQ(f.cell(1)->frame(), (CGRect{195, 0, 195, 60})) << c.name;
        c.change(*f.window, *f.view);
        f.window->layoutIfNeeded();
        EXPECT_EQ(f.cell(0)->frame(), c.first) << c.name;
        EXPECT_EQ(f.cell(1)->frame(), c.second) << c.name;
    }
}

TEST(CollectionViewInvalidation, ALayoutIsAskedAboutNewBoundsWhileTheViewHasItsOldOnes) {
    // A layout that compares the new bounds with the collection view's, counting its
    // preparations.
    struct Comparing : UICollectionViewFlowLayout {
        int prepared = 0;
        std::vector<CGSize> seen;
        void prepare() override {
            UICollectionViewFlowLayout::prepare();
            ++prepared;
        }
        bool shouldInvalidateLayoutForBoundsChange(const CGRect& newBounds) const override {
            // Differs from the new size only if the view still has its old bounds when it asks. If
            // the new bounds were already set, the sizes would match and a resize would go
            // unnoticed.
            const CGSize current = collectionView()->bounds().size;
            // The overridden method is const, so recording needs the cast. It is well defined
            // because the layout object itself is created non-const.
            const_cast<Comparing*>(this)->seen.push_back(current);
            return newBounds.size != current;
        }
    };
    auto layout = std::make_shared<Comparing>();
    CollectionFixture f(layout);
    f.fill({CollectionFixture::range(0, 40)});
    // Taken after the first fill, so the preparations of the setup do not count.
    const int before = layout->prepared;
    f.view->setContentOffset({0, 200});
    f.window->layoutIfNeeded();
    EXPECT_EQ(layout->prepared, before) << "scrolling alone keeps the layout";
    f.view->setFrame({0, 0, 320, 600});
    f.window->layoutIfNeeded();
    EXPECT_EQ(layout->prepared, before + 1);
    ASSERT_FALSE(layout->seen.empty());
    // The last recorded size belongs to the resize; earlier entries may come from the setup and
    // the scroll.
    EXPECT_EQ(layout->seen.back(), (CGSize{390, 844})) << "asked while the view still had the old size";
    EXPECT_EQ(f.view->bounds().size, (CGSize{320, 600}));
    EXPECT_EQ(f.cell(2)->frame().width(), 390) << "item size as set";
    // The content is as wide as the view, 320, even though the items keep their width of 390.
    EXPECT_EQ(f.view->contentSize().width, 320);
}

}  // namespace
