// The sliding emoji: made once the view has a size, never overlapping while there is room, each
// drifting for ever, stopped in the background and started again on return.
#include <gtest/gtest.h>

#include "Presentation/UserStories/21.MoodTracker/Controller/Children/SelectedEmoji/SlidingEmojiView.hpp"
#include "foundation/NotificationCenter.hpp"
#include "ui/UIApplication.hpp"

namespace zova {
namespace {

// Draws low, low + 1 … cycling through the range: deterministic and spread out.
SlidingEmojiView::RandomInt stepping() {
    // The counter sits behind a shared pointer, so copies of the lambda go on counting together.
    // Both ends of the range can be drawn, and high must not be below low, or the modulus could be
    // zero. For 30 to 90 there are 61 values, and the first three draws give 30, 67 and 43.
    auto step = std::make_shared<int>(0);
    return [step](int low, int high) { return low + (*step)++ * 37 % (high - low + 1); };
}

// The largest size comes before the smallest, which is where the 30 to 90 bounds checked below
// come from.
const SlidingEmojiView::ConfigurationModel model{{"🙂", "😴", "😤"}, {90, 90}, {30, 30}};

TEST(SlidingEmojiView, EmojiAreMadeOnceTheViewHasASizeAndOnlyOnce) {
    auto view = SlidingEmojiView::make(stepping());
    view->configure(model);
    EXPECT_TRUE(view->emojiViews().empty()) << "no size yet";

    view->setFrame({{0, 0}, {360, 270}});
    view->layoutIfNeeded();
    // 360 by 270 is 97200, and one 90 by 90 emoji takes 8100, which gives 12.
    ASSERT_EQ(view->emojiViews().size(), 12u) << "the area over one largest emoji's area";
    // A copy of the list, so that the comparison at the end is with the labels as they were first
    // made.
    const auto first = view->emojiViews();
    for (std::size_t i = 0; i < first.size(); ++i) {
        const auto frame = first[i]->frame();
        EXPECT_EQ(frame.width(), frame.height());
        EXPECT_GE(frame.width(), 30);
        EXPECT_LE(frame.width(), 90);
        EXPECT_TRUE(view->bounds().contains(frame)) << i;
        EXPECT_EQ(first[i]->text(), model.emojis[i % 3]);
        ASSERT_TRUE(first[i]->layer()->animation("position"));
        EXPECT_TRUE(std::isinf(first[i]->layer()->animation("position")->repeatCount));
    }

    view->configure(model);
    // 400 by 400 would have room for 19 (160000 / 8100), so a rebuild would show up as a different
    // list.
    view->setFrame({{0, 0}, {400, 400}});
    view->layoutIfNeeded();
    EXPECT_EQ(view->emojiViews(), first) << "configuring again keeps the emoji there are";
}

TEST(SlidingEmojiView, TheDriftStopsInTheBackgroundAndStartsAgainOnReturn) {
    auto view = SlidingEmojiView::make(stepping());
    view->setFrame({{0, 0}, {180, 180}});
    view->configure(model);
    // The loops below would pass on an empty list, so there must be labels first.
    ASSERT_FALSE(view->emojiViews().empty());
    auto center = foundation::NotificationCenter::defaultCenter();
    struct Case {
        const char* away;
        const char* back;
    };
    // Both pairs run on the same view, so the second one starts from labels that the first return
    // has set moving again.
    for (const auto& c : {Case{ui::UIApplication::didEnterBackgroundNotification,
                               ui::UIApplication::willEnterForegroundNotification},
                          Case{SlidingEmojiView::mainDidDisappearNotification,
                               SlidingEmojiView::mainWillAppearNotification}}) {
        SCOPED_TRACE(c.away);
        center->post(c.away, nullptr);
        for (const auto& label : view->emojiViews()) EXPECT_FALSE(label->layer()->hasAnimations());
        center->post(c.back, nullptr);
        for (const auto& label : view->emojiViews()) EXPECT_TRUE(label->layer()->animation("position"));
    }
}

}  // namespace
}  // namespace zova
