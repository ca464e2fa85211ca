/*
 * Checks star ratings at two levels: the plain functions that turn a touch position or an
 * accessibility step into a number, and the view that draws the stars and reports touches. The
 * view tests read the layer tree directly, so they depend on the order of the layers and on how a
 * partly filled star is built. The touch tests share a fixture that places the view at a known
 * spot and collects both callbacks, and they compare the whole sequence of reports. The language
 * override is global state and has to be put back after use.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "KitFixture.hpp"
#include "Presentation/SharedElements/Views/Rating/RatingValue.hpp"
#include "Presentation/SharedElements/Views/Rating/RatingView.hpp"
#include "Presentation/SharedElements/Views/Rating/RatingViewLayers.hpp"
#include "foundation/Locale.hpp"
#include "ui/CATextLayer.hpp"

namespace zova {
namespace {

using kittest::KitFixture;

// Everything but the fill mode stays at its default, which the expected numbers rely on: five
// stars of 20 points, 5 apart, with a lowest touch rating of 1.
RatingViewSettings withMode(StarFillMode mode) {
    RatingViewSettings settings;
    settings.fillMode = mode;
    return settings;
}

TEST(RatingValueTest, TouchesSelectRatingsByFillMode) {
    // Stars of 20 points, 5 apart: the third star starts at x = 50.
    struct Case {
        StarFillMode mode;
        double x, expected;
    };
    // At x = 52 the touch is 2 points, or a tenth, into the third star: full rounds that up to 3
    // and half to 2.5. At 50.5 it is only a fortieth in, which still counts as 2, and 47 lies in
    // the gap after the second star. Positions off either end are held to 1 and 5, and a NaN
    // position gives the minimum of 1 instead of spreading into the rating.
    const Case cases[] = {
        {StarFillMode::full, 50.5, 2}, {StarFillMode::full, 52, 3},
        {StarFillMode::full, 47, 2},   {StarFillMode::full, -10, 1},
        {StarFillMode::full, 1000, 5}, {StarFillMode::half, 50.5, 2},
        {StarFillMode::half, 52, 2.5}, {StarFillMode::half, 60, 2.5},
        {StarFillMode::half, 62, 3},   {StarFillMode::precise, 60, 2.5},
        {StarFillMode::precise, 0, 1}, {StarFillMode::full, std::numeric_limits<double>::quiet_NaN(), 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ratingForTouch(c.x, withMode(c.mode)), c.expected) << int(c.mode) << " at " << c.x;
}

TEST(RatingValueTest, AccessibilityReadsAndSteps) {
    // A whole rating is read without decimals and any other with one, so 3.04 becomes "3.0" while
    // exactly 3 becomes "3". The fill mode is applied first: in full mode 2.718281828 is read as
    // the 3 stars that are shown.
    EXPECT_EQ(ratingAccessibilityValue(3.04, withMode(StarFillMode::precise)), "3.0");
    EXPECT_EQ(ratingAccessibilityValue(3.0, withMode(StarFillMode::precise)), "3");
    EXPECT_EQ(ratingAccessibilityValue(3.5, withMode(StarFillMode::half)), "3.5");
    EXPECT_EQ(ratingAccessibilityValue(2.718281828, withMode(StarFillMode::full)), "3");
    struct Case {
        StarFillMode mode;
        double rating, up, down;
    };
    // The results are distances to the next stop, not new ratings. In half mode 2.3 lies between 2
    // and 2.5, so it goes up by 0.2 and down by 0.3; a rating already on a stop moves a whole
    // step. At 5 and at 1 the outward step is 0, which keeps the rating in range.
    const Case cases[] = {
        {StarFillMode::full, 2.3, 0.7, 0.3}, {StarFillMode::full, 3, 1, 1},
        {StarFillMode::half, 2.3, 0.2, 0.3}, {StarFillMode::half, 2.5, 0.5, 0.5},
        {StarFillMode::full, 5, 0, 1},       {StarFillMode::full, 1, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ratingAccessibilityIncrement(c.rating, withMode(c.mode)), c.up) << c.rating;
        EXPECT_DOUBLE_EQ(ratingAccessibilityDecrement(c.rating, withMode(c.mode)), c.down) << c.rating;
    }
}

TEST(RatingValueTest, TheRatingWordFollowsThePreferredLanguages) {
    struct Case {
        std::vector<std::string> languages;
        const char* word;
    };
    // The list is searched in order: "xx" has no translation, so "fr_CA" is used, matched by its
    // language despite the region and the underscore. When nothing matches, the word is the
    // English one.
    const Case cases[] = {{{"de-DE"}, "Bewertung"}, {{"xx", "fr_CA"}, "Note"}, {{"xx"}, "Rating"}};
    for (const auto& c : cases) {
        foundation::Locale::setPreferredLanguagesOverride(c.languages);
        EXPECT_EQ(localizedRatingWord(), c.word);
    }
    // The override is global; left at "xx" it would carry over into later tests, one of which
    // checks an accessibility label that contains this word.
    foundation::Locale::setPreferredLanguagesOverride(std::nullopt);
}

// The fill level of each star: 1 filled, 0 empty, a fraction for the partial star's cut.
std::vector<double> fillLevels(const RatingView& view) {
    std::vector<double> levels;
    for (const auto& star : view.layer()->sublayers()) {
        // Only a layer with two sublayers is measured: the second is the filled part, and its
        // width over the star's width is the level. One sublayer gives -1 and none gives 0, while
        // the text layer adds no entry, so the indexes follow the stars.
        if (star->sublayers().size() == 2)
            levels.push_back(star->sublayers()[1]->bounds().width() / star->bounds().width());
        else if (!dynamic_cast<ui::CATextLayer*>(star.get()))
            levels.push_back(star->sublayers().size() == 1 ? -1 : 0);
    }
    return levels;
}

TEST(RatingViewTest, AFreshViewShowsThreeOfFiveStarsAndSizesItself) {
    KitFixture kit;
    auto view = RatingView::make();
    EXPECT_EQ(view->layer()->sublayers().size(), 5u);
    // Five stars and the four gaps between them make 120 points; there is no gap after the last
    // star.
    EXPECT_EQ(view->viewSize(), (ui::CGSize{5 * 20 + 4 * 5, 20}));
    EXPECT_EQ(view->frame().size, view->viewSize());
    EXPECT_EQ(view->accessibilityValue, "3");
    EXPECT_EQ(view->accessibilityTraits, ui::UIAccessibilityTraits::adjustable);
    // fillMode 7 is full: 2.5 shows three whole stars; precise shows half of the third.
    view->setRating(2.5);
    view->setFillMode(7);
    EXPECT_EQ(view->settings().fillMode, StarFillMode::full);
    view->setFillMode(2);
    const auto levels = fillLevels(*view);
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_DOUBLE_EQ(levels[2], 0.5);
    EXPECT_EQ(view->starSize(), 20) << "a mirror keeps its own value";
}

TEST(RatingViewTest, TextGoesAfterTheStarsOrBeforeThemRightToLeft) {
    KitFixture kit;
    for (bool rightToLeft : {false, true}) {
        auto view = std::make_shared<RatingView>();
        if (rightToLeft) view->semanticContentAttribute = ui::UISemanticContentAttribute::forceRightToLeft;
        view->setRating(2.5);
        view->setFillMode(1);
        view->setText("(12)");
        // The layers are ordered from left to right on screen, so the text is last normally and
        // first in right-to-left layouts, where every star index shifts by one.
        const auto& layers = view->layer()->sublayers();
        ASSERT_EQ(layers.size(), 6u);
        auto text = dynamic_cast<ui::CATextLayer*>((rightToLeft ? layers.front() : layers.back()).get());
        ASSERT_NE(text, nullptr) << rightToLeft;
        const ui::CGFloat textWidth = text->bounds().width();
        // The stars take 120 points and the text follows after a 5-point margin, at 125. Mirrored,
        // the text starts at 0 and the first star layer comes 5 points after its end.
        EXPECT_DOUBLE_EQ(text->frame().minX(), rightToLeft ? 0 : 120 + 5);
        EXPECT_DOUBLE_EQ(layers[rightToLeft ? 1 : 0]->frame().minX(), rightToLeft ? textWidth + 5 : 0);
        EXPECT_NEAR(view->viewSize().width, 120 + 5 + textWidth, 1e-9);
        EXPECT_EQ(view->accessibilityLabel, "Rating (12)");
        // The half star: in right-to-left layouts it is the third from the right, cut from the left.
        const auto& partial = layers[rightToLeft ? 3 : 2];
        ASSERT_EQ(partial->sublayers().size(), 2u);
        EXPECT_DOUBLE_EQ(partial->sublayers()[1]->frame().minX(), rightToLeft ? 10 : 0);
        EXPECT_DOUBLE_EQ(partial->sublayers()[1]->frame().width(), 10);
    }
}

// Puts the view at (100, 300) in the fixture's root view and records both callbacks in order.
// Googletest builds a new fixture for each test, so both lists start empty. The kit is declared
// before the view because members are constructed in that order and destroyed in reverse.
struct RatingTouchFixture : ::testing::Test {
    KitFixture kit;
    std::shared_ptr<RatingView> view = RatingView::make();
    std::vector<double> touched, finished;

    void SetUp() override {
        view->setFrame({{100, 300}, view->viewSize()});
        view->setTranslatesAutoresizingMaskIntoConstraints(true);
        kit.root()->addSubview(view);
        view->didTouchRatingView = [this](double rating) { touched.push_back(rating); };
        view->didFinishTouchingRatingView = [this](double rating) { finished.push_back(rating); };
        kit.settle();
    }
    // Takes an x within the view, so tests can use star positions directly; y = 310 is the middle
    // of the 20-point-high view.
    ui::CGPoint at(ui::CGFloat x) const { return {100 + x, 310}; }
};

TEST_F(RatingTouchFixture, SlidingReportsEachNewRatingAndLiftingReportsTheLast) {
    // The third star covers 50 to 70 and the fourth 75 to 95, so 52 and 55 both mean 3 and 80
    // means 4.
    const auto finger = kit.fingers.down(at(52));
    kit.fingers.move(finger, at(55));  // the same star: no new report
    kit.fingers.move(finger, at(80));
    kit.fingers.up(finger, at(80));
    EXPECT_EQ(touched, (std::vector<double>{3, 4}));
    EXPECT_EQ(finished, (std::vector<double>{4}));
    EXPECT_EQ(view->rating(), 4);
    // A new touch on the last reported star reports again.
    kit.fingers.tap(at(80));
    EXPECT_EQ(touched, (std::vector<double>{3, 4, 4}));
    // A cancelled touch finishes with the rating it left.
    const auto cancelled = kit.fingers.down(at(10));
    kit.fingers.cancel(cancelled, at(10));
    EXPECT_EQ(finished.back(), 1);
}

TEST_F(RatingTouchFixture, TouchesAboveAndBelowASmallViewStillCount) {
    kit.fingers.tap({100 + 110, 300 - 11});  // 20 high: 12 points of slack above and below
    EXPECT_EQ(view->rating(), 5);
    // The slack makes the touch area 44 points high, from -12 to 32 in the view's own coordinates:
    // y = 31 is inside and y = 33 is not.
    EXPECT_TRUE(view->pointInside({110, 20 + 11}));
    EXPECT_FALSE(view->pointInside({110, 20 + 13}));
}

TEST_F(RatingTouchFixture, WithoutUpdateOnTouchTheStarsStayButTouchesReport) {
    view->setUpdateOnTouch(false);
    kit.fingers.tap(at(110));
    // This is the rating a new view starts with, still unrounded, so the tap changed nothing even
    // though it was reported as 5. Without updates on touch the view also stops being adjustable
    // for accessibility.
    EXPECT_EQ(view->rating(), 2.718281828);
    EXPECT_EQ(touched, (std::vector<double>{5}));
    EXPECT_EQ(view->accessibilityTraits, ui::UIAccessibilityTraits::none);
}

TEST_F(RatingTouchFixture, AccessibilityStepsStopAtTheEnds) {
    view->setRating(4);
    view->accessibilityIncrement();
    view->accessibilityIncrement();
    EXPECT_EQ(view->rating(), 5);
    EXPECT_EQ(view->accessibilityValue, "5");
    for (int step = 0; step < 6; ++step) view->accessibilityDecrement();
    EXPECT_EQ(view->rating(), 1) << "not below the minimum touch rating";
    // Two steps up and six down make eight reports: a step that is stopped at an end still
    // reports, while setRating does not. The ratings run 5, 5, then 4, 3, 2, 1, 1, 1.
    EXPECT_EQ(touched.size(), 8u);
    EXPECT_EQ(finished.back(), 1);
}

}  // namespace
}  // namespace zova
