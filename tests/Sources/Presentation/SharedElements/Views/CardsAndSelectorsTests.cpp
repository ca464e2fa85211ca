/*
 * Checks several shared views by configuring them, touching them and reading their text, frames
 * and state: a segmented selector, the greeting header, an image card, comment folding and the
 * e-mail confirmation card. The fixtures extend the common window fixture, so a test can settle
 * the layout and send finger touches in window coordinates. Callbacks write into fixture members
 * or locals, which lets the tests count how often each one fired. Where an animation matters, the
 * state is read before settling and again afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Constants/StringLocalization.hpp"
#include "KitFixture.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/EmailVerified/EmailVerifiedViewController.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/ButtonsSelector/ButtonsSelectorView.hpp"
#include "Presentation/SharedElements/Views/GreetingsView/GreetingsView.hpp"
#include "Presentation/SharedElements/Views/ImageAndTitle/ImageAndTitleContainerView.hpp"
#include "Presentation/SharedElements/Views/Walkthrough/PatricianView.hpp"
#include "ui/OverlayEntryPresenter.hpp"

namespace zova {
namespace {

using kittest::KitFixture;

enum class Mode { signIn, signUp, phone };

// The selector gets a frame but is not put in the window here, so that a test can select an item
// before any layout has happened. Tests that tap must add it to root() first.
struct SelectorFixture : KitFixture {
    std::shared_ptr<ButtonsSelectorView<Mode>> selector =
        ButtonsSelectorView<Mode>::make({Mode::signIn, Mode::signUp, Mode::phone}, [](Mode mode) {
            return mode == Mode::signIn ? "Sign in" : mode == Mode::signUp ? "Sign up" : "Phone";
        });
    std::vector<Mode> reported;

    SelectorFixture() {
        selector->setFrame({{20, 200}, {300, 40}});
        selector->onSelected = [this](const Mode& mode) { reported.push_back(mode); };
    }
    // The centre is worked out from the button's current position, so the selector must be laid
    // out before this is called.
    void tapButton(std::size_t index) { fingers.tap(centerOf(*selector->buttons()[index])); }
};

TEST(ButtonsSelectorViewTest, FirstSelectionPlacesTheMarkerAtOnceAndLaterOnesSlide) {
    SelectorFixture f;
    // Before any layout: no slide, the item is still reported.
    f.selector->select(1);
    EXPECT_FALSE(f.selector->isAnimatingState());
    EXPECT_TRUE(f.selector->buttons()[1]->isSelected());
    EXPECT_EQ(f.reported, std::vector<Mode>{Mode::signUp});
    f.root()->addSubview(f.selector);
    f.settle();
    // The selection made before layout is not lost: once frames exist, the marker sits on button
    // 1.
    EXPECT_EQ(f.selector->selectorStack()->selectorView()->frame(), f.selector->buttons()[1]->frame());

    // No settle follows, so the slide is still running when the next tap arrives.
    f.tapButton(2);
    EXPECT_TRUE(f.selector->isAnimatingState());
    EXPECT_EQ(f.reported.back(), Mode::phone);
    // A tap during the slide is ignored.
    f.tapButton(0);
    // Still the two reports from select(1) and the tap on button 2; the blocked tap neither
    // reports nor is kept for later, as the marker ends on button 2.
    EXPECT_EQ(f.reported.size(), 2u);
    f.settle();
    EXPECT_FALSE(f.selector->isAnimatingState());
    EXPECT_EQ(f.selector->selectorStack()->selectorView()->frame(), f.selector->buttons()[2]->frame());
    EXPECT_FALSE(f.selector->buttons()[1]->isSelected());
    // There are three items, so 7 is out of range; the call must leave the selection alone and
    // report nothing.
    f.selector->select(7);
    EXPECT_EQ(f.reported.size(), 2u);
}

// A selected button refuses the highlight, which keeps its selected title colour while a finger is
// on it. Clearing the selection makes highlighting work again.
TEST(ButtonsSelectorViewTest, SelectedButtonKeepsItsTitleColourUnderAFinger) {
    auto button = SelectorButton::make();
    button->setSelected(true);
    button->setHighlighted(true);
    EXPECT_FALSE(button->isHighlighted());
    button->setSelected(false);
    button->setHighlighted(true);
    EXPECT_TRUE(button->isHighlighted());
}

struct GreetingsFixture : KitFixture {
    bool anonymous = true;
    int textTaps = 0;
    // The view asks through the callback, which reads anonymous from the fixture. A test can
    // therefore change the flag after construction, before it calls configure().
    std::shared_ptr<GreetingsView> view =
        GreetingsView::make({.componentsFactory = std::make_shared<ComponentsFactory>(),
                             .isSignedOutOrAnonymous = [this] { return anonymous; }});

    GreetingsFixture() {
        view->setFrame({{0, 0}, {390, 200}});
        root()->addSubview(view);
    }
    // Builds a model whose tap callback counts into this fixture, so the model must not be used
    // after the fixture is gone.
    GreetingsView::ConfigurationModel model(std::optional<std::string> name, bool gift = false) {
        return {.greeting = "Good evening",
                .name = std::move(name),
                .showsGiftButton = gift,
                .onTextTap = [this] { ++textTaps; }};
    }
};

TEST(GreetingsViewTest, ShowsTheFirstNameOrTheInvitationWhichOnlyGuestsCanTap) {
    struct Case {
        std::optional<std::string> name;
        bool anonymous;
        std::string text;
        int taps;
    };
    // The name is cut to its first word, so "Anna Maria" is greeted as "Anna". A tap counts only
    // when there is no name and the user is anonymous; the first row shows that being anonymous is
    // not enough.
    const Case cases[] = {
        {"Anna Maria", true, "Good evening,\nAnna!", 0},
        {"Jo", false, "Good evening,\nJo!", 0},
        {std::nullopt, true, "Good evening,\n" + localized("main_header_getToKnowEachOther"), 1},
        {std::nullopt, false, "Good evening,\n" + localized("main_header_getToKnowEachOther"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GreetingsFixture f;
        f.anonymous = c.anonymous;
        f.view->configure(f.model(c.name));
        f.settle();
        EXPECT_EQ(f.view->titleLabel()->text(), c.text);
        const auto point = f.centerOf(*f.view->titleLabel());
        const auto finger = f.fingers.down(point);
        // The pressed colour must appear exactly when the label can be tapped, so a label that
        // does nothing gives no sign of reacting.
        EXPECT_EQ(f.view->titleLabel()->textColor() == GreetingsView::pressedColor(), c.taps == 1);
        f.fingers.up(finger, point);
        f.settle();
        EXPECT_EQ(f.textTaps, c.taps);
        EXPECT_NE(f.view->titleLabel()->textColor(), GreetingsView::pressedColor());
    }
}

TEST(GreetingsViewTest, GiftButtonFollowsTheModelAndTheStripSitsAtTheBottom) {
    GreetingsFixture f;
    f.view->configure(f.model("Anna", true));
    EXPECT_FALSE(f.view->giftButton()->isHidden());
    f.view->configure(f.model("Anna", false));
    EXPECT_TRUE(f.view->giftButton()->isHidden());
    f.settle();
    // The strip is 30 points high at the bottom of the 200-point view, hence y 170.
    EXPECT_EQ(f.view->fakeTopCollectionView()->frame(), (ui::CGRect{{0, 170}, {390, 30}}));
    // Touches outside the label never colour it.
    const auto finger = f.fingers.down({200, 185});
    EXPECT_NE(f.view->titleLabel()->textColor(), GreetingsView::pressedColor());
    f.fingers.up(finger, {200, 185});
}

TEST(PatricianViewTest, BandFollowsTheTextsAndReuseClearsThem) {
    KitFixture f;
    auto card = PatricianView::make();
    // The card's place and size come from the constraints below, so its autoresizing mask must not
    // add constraints that conflict with them.
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    f.root()->addSubview(card);
    ui::NSLayoutConstraint::activate({card->topAnchor().constraintEqualTo(f.root()->topAnchor(), 100),
                                      card->leadingAnchor().constraintEqualTo(f.root()->leadingAnchor(), 20),
                                      card->widthAnchor().constraintEqualToConstant(300),
                                      card->heightAnchor().constraintEqualToConstant(400)});
    card->configure({.name = "", .field = ""});
    f.settle();
    // With both texts empty the band shrinks to 20 points and does not vanish. The half-point
    // tolerance absorbs rounding to the pixel grid.
    EXPECT_NEAR(card->blurContentView()->bounds().height(), 10 + 12 - 2, 0.5);
    EXPECT_EQ(card->blurView()->frame(), card->blurContentView()->frame());
    // The visible picture area ends where the band begins, so it shrinks as the texts grow.
    EXPECT_NEAR(card->visibleContainerView()->frame().maxY(), card->blurView()->frame().minY(), 0.5);

    card->configure({.name = "Find your calm", .field = "Short sessions for busy days"});
    f.settle();
    const ui::CGFloat twoTexts = card->blurContentView()->bounds().height();
    EXPECT_GT(twoTexts, 30);
    std::string longText;
    // Gives 1600 characters for each text, far more than fits, to show that the band grows but
    // stops at the card's 400 points.
    for (int i = 0; i < 200; ++i) longText += "breathe ";
    card->configure({.name = longText, .field = longText});
    f.settle();
    EXPECT_LE(card->blurContentView()->bounds().height(), 400 + 0.5);
    EXPECT_GT(card->blurContentView()->bounds().height(), twoTexts);

    card->backgroundImageView()->setImage(ui::UIImage::systemName("heart.fill"));
    // A model without an image address leaves the present image alone; clearing it is the work of
    // prepareForReuse(), which also empties the title but keeps the corner radius.
    card->configure({.name = "Again", .field = "No address"});
    EXPECT_TRUE(card->backgroundImageView()->image().has_value());
    card->prepareForReuse();
    EXPECT_FALSE(card->backgroundImageView()->image().has_value());
    EXPECT_EQ(card->titleLabel()->text(), "");
    EXPECT_EQ(card->layer()->cornerRadius(), PatricianView::cornerRadius);
}

TEST(HistoryCommentFoldingTest, CountsLinesAtTheEntryWidthAndFoldsPastThree) {
    const auto font = ui::UIFont::systemFont(15);
    const std::string line = "Calm";
    std::string many;
    // About 1300 characters, enough to pass three lines at this width.
    for (int i = 0; i < 60; ++i) many += "calmer than yesterday ";
    EXPECT_EQ(HistoryCommentFolding::lineCount("", font, 390), 0);
    EXPECT_EQ(HistoryCommentFolding::lineCount(line, font, 390), 1);
    EXPECT_GT(HistoryCommentFolding::lineCount(many, font, 390), 3);
    // No room left: no lines rather than a division by nothing.
    EXPECT_EQ(HistoryCommentFolding::lineCount(many, font, 100), 0);
    // Folding gives 3 only when the text is longer than that. The 0 in the next two checks means
    // no limit: one text is long but unfolded, the other is to be folded but has a single line.
    EXPECT_EQ(HistoryCommentFolding::numberOfLines(many, font, true, 390), 3);
    EXPECT_EQ(HistoryCommentFolding::numberOfLines(many, font, false, 390), 0);
    EXPECT_EQ(HistoryCommentFolding::numberOfLines(line, font, true, 390), 0);
    auto container = ImageAndTitleContainerView::make();
    ASSERT_EQ(container->subviews().size(), 1u);
    EXPECT_EQ(container->stackView()->axis(), ui::NSLayoutConstraintAxis::horizontal);
}

TEST(EmailVerifiedViewControllerTest, ShowsACardThatClosesOnceFromContinueOrTheScreenBehind) {
    struct Case {
        bool tapBehind;
    };
    // Each way of closing gets a fresh window and counter, since the card can be closed only once.
    for (const auto& c : {Case{false}, Case{true}}) {
        KitFixture f;
        int completions = 0;
        auto card = EmailVerifiedViewController::presentEntry("E-mail verified", "anna@example.com",
                                                              std::nullopt, [&] { ++completions; });
        f.settle();
        auto& entries = ui::OverlayEntryPresenter::shared();
        ASSERT_TRUE(entries.isDisplaying(EmailVerifiedViewController::entryName));
        EXPECT_TRUE(card->imageView()->isHidden());
        EXPECT_EQ(card->titleLabel()->text(), "E-mail verified");
        // A tap on the card itself is absorbed.
        f.fingers.tap(f.centerOf(*card->titleLabel()));
        f.settle();
        EXPECT_TRUE(entries.isDisplaying(EmailVerifiedViewController::entryName));
        // The point (195, 40) is near the top of the screen, outside the card, so the touch goes
        // to the screen behind it.
        if (c.tapBehind)
            f.fingers.tap({195, 40});
        else
            f.fingers.tap(f.centerOf(*card->continueButton()));
        f.settle();
        EXPECT_FALSE(entries.isDisplaying(EmailVerifiedViewController::entryName));
        EXPECT_EQ(completions, 1);
        // Closing a card that is already gone must not run the completion again, so the count
        // stays at 1.
        card->router()->close();
        f.settle();
        EXPECT_EQ(completions, 1);
    }
}

}  // namespace
}  // namespace zova
