// The mood card: what a model shows, what reuse clears, its layout and its press feedback.
#include <gtest/gtest.h>

#include <unordered_set>

#include "KitFixture.hpp"
#include "Presentation/UserStories/21.MoodTracker/Views/MoodTrackerView/MoodTrackerView.hpp"

using namespace zova;

namespace {

using Model = MoodTrackerView::ConfigurationModel;

// Each call looks the asset up by name again, and the result is dereferenced at once, so the asset
// must exist. The check against `picture()` below therefore relies on two separate lookups
// comparing equal.
ui::UIImage picture() { return *ui::UIImage::named("mood_illustration_image"); }

// The card is pinned at the top and both sides but gets no height and no bottom constraint. Its
// height comes from its content, which is what the layout tests measure.
struct CardFixture : kittest::KitFixture {
    std::shared_ptr<MoodTrackerView> card = MoodTrackerView::make();
    CardFixture() {
        // Must be off before the constraints are activated, or constraints derived from the card's
        // initial frame would compete with them.
        card->setTranslatesAutoresizingMaskIntoConstraints(false);
        root()->addSubview(card);
        ui::NSLayoutConstraint::activate({
            card->topAnchor().constraintEqualTo(root()->topAnchor(), 100),
            card->leadingAnchor().constraintEqualTo(root()->leadingAnchor(), 47),
            card->trailingAnchor().constraintEqualTo(root()->trailingAnchor(), -47),
        });
    }
    // Settles after configuring because the tests read frames straight after this call.
    void show(const Model& model) {
        card->configure(model);
        settle();
    }
};

TEST(MoodTrackerViewTest, ShowsTheTitleAndPictureAndNotTheEmojis) {
    CardFixture fixture;
    fixture.show({"How are you feeling?", {"😀", "😐"}, picture()});
    EXPECT_EQ(fixture.card->titleLabel()->text(), "How are you feeling?");
    EXPECT_EQ(fixture.card->emojiImageView()->image(), picture());
    // Only the picture and the title are on the card.
    EXPECT_EQ(fixture.card->stackView()->arrangedSubviews().size(), 2u);
    const auto withEmojis = fixture.card->frame();

    // The same title and picture without emojis must give an identical frame, which shows that the
    // emojis take up no room either.
    fixture.show({"How are you feeling?", {}, picture()});
    EXPECT_EQ(fixture.card->frame(), withEmojis);
}

TEST(MoodTrackerViewTest, PictureAboveTheTitleHalfAsWideAgainAsHigh) {
    CardFixture fixture;
    fixture.show({"How are you feeling?", {}, picture()});
    const auto image = fixture.card->emojiImageView()->frame();
    const auto title = fixture.card->titleLabel()->frame();
    EXPECT_DOUBLE_EQ(fixture.card->bounds().width(), fixture.root()->bounds().width() - 2 * 47);
    EXPECT_DOUBLE_EQ(image.width(), fixture.card->bounds().width());
    // The height is allowed a small deviation: at a width of 300 points, heights from about 199.67
    // to 200.33 pass.
    EXPECT_NEAR(image.width(), 1.5 * image.height(), 0.5);
    // With the next check this fixes the card's whole height: picture, one spacing, title, and
    // nothing below.
    EXPECT_DOUBLE_EQ(title.minY(), image.maxY() + MoodTrackerView::spacing);
    EXPECT_DOUBLE_EQ(title.maxY(), fixture.card->bounds().height());
    EXPECT_GT(title.height(), 0);
}

TEST(MoodTrackerViewTest, LongTitleWrapsInsteadOfBeingCut) {
    CardFixture fixture;
    fixture.show({"Short", {}, picture()});
    // The height of one line is measured and not written down, so the test holds for any font. A
    // second line roughly doubles it, well past the factor of 1.5.
    const auto oneLine = fixture.card->titleLabel()->frame().height();
    fixture.show({"A much longer title that cannot fit on one line of the card at all", {}, picture()});
    EXPECT_GT(fixture.card->titleLabel()->frame().height(), 1.5 * oneLine);
}

TEST(MoodTrackerViewTest, ReuseClearsTextAndPicture) {
    CardFixture fixture;
    fixture.show({"How are you feeling?", {"😀"}, picture()});
    fixture.card->prepareForReuse();
    EXPECT_EQ(fixture.card->titleLabel()->text(), "");
    EXPECT_FALSE(fixture.card->emojiImageView()->image());
}

TEST(MoodTrackerViewTest, ModelsAreEqualOnlyWhenEveryFieldIs) {
    const Model base{"Title", {"😀", "😐"}, picture()};
    // Each model differs from `base` in one field only. The third has the same emojis in another
    // order, so order counts as a difference.
    const std::vector<Model> different{
        {"Other", {"😀", "😐"}, picture()},
        {"Title", {"😀"}, picture()},
        {"Title", {"😐", "😀"}, picture()},
        {"Title", {"😀", "😐"}, std::nullopt},
    };
    // Two separately built equal models must collapse into one element, which needs the hash and
    // the equality to agree.
    std::unordered_set<Model> set{base, Model{"Title", {"😀", "😐"}, picture()}};
    EXPECT_EQ(set.size(), 1u);
    for (const auto& model : different) {
        EXPECT_NE(model, base);
        set.insert(model);
    }
    // `base` plus the four variants makes five elements; a variant equal to another one would
    // lower the count.
    EXPECT_EQ(set.size(), 1 + different.size());
}

TEST(MoodTrackerViewTest, ShrinksWhilePressedAndSpringsBack) {
    CardFixture fixture;
    fixture.show({"How are you feeling?", {}, picture()});
    const auto finger = fixture.fingers.down(fixture.centerOf(*fixture.card));
    fixture.fingers.wait(0.5);
    // `m11` is the horizontal scale. It is read from the presentation layer, which holds the value
    // on screen while an animation runs.
    EXPECT_LT(fixture.card->layer()->presentation()->transform().m11, 1.0);
    fixture.fingers.up(finger, fixture.centerOf(*fixture.card));
    fixture.fingers.wait(1.0);
    // The comparison is exact, so the spring has to be finished, not just close to rest, one
    // second after the finger lifts.
    EXPECT_DOUBLE_EQ(fixture.card->layer()->presentation()->transform().m11, 1.0);
}

}  // namespace
