/*
 * Checks header views, the vertical stack and the pass-through navigation bar by configuring them,
 * laying them out and reading back frames, texts and touch results. Most tests put the view into
 * the fixture's window, since content building, layout and taps are exercised there; the
 * navigation bar is asked directly about points instead. Callbacks add to local counters, so a
 * test can tell which action ran and how often. Frames are read after a layout pass, as they
 * follow from the configured model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KitFixture.hpp"
#include "Presentation/SharedElements/Views/Headers/HeaderView.hpp"
#include "Presentation/SharedElements/Views/Headers/HeaderViewController.hpp"
#include "Presentation/SharedElements/Views/Headers/SectionHeader.hpp"
#include "Presentation/SharedElements/Views/Headers/SectionTitleDescriptionHeader.hpp"
#include "Presentation/SharedElements/Views/NavigationBar/PassThroughNavigationBar.hpp"
#include "Presentation/SharedElements/Views/Stacks/VerticalStack.hpp"
#include "ui/UIButton.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {
namespace {

using kittest::KitFixture;

// A vertical stack of two fixed rows that counts its hooks and content builds.
struct CountingStack : VerticalStack {
    // Mutable because `content()` is const yet has to count its calls.
    mutable int builds = 0;
    int prepared = 0;
    int didPrepare = 0;
    void prepareForWindow() override { ++prepared; }
    void didPrepareForWindow() override { ++didPrepare; }
    std::vector<StackItem> content() const override {
        ++builds;
        // The bare number becomes an arranged view of its own, which is why the tests expect two
        // arranged subviews.
        return {ui::CGFloat{10}, ui::UIView::make({{0, 0}, {20, 20}})};
    }
};

TEST(VerticalStackTest, BuildsOnceOnTheFirstWindowAndAgainOnReload) {
    KitFixture f;
    auto empty = std::make_shared<VerticalStack>();
    f.root()->addSubview(empty);
    EXPECT_TRUE(empty->isLoaded());
    EXPECT_TRUE(empty->arrangedSubviews().empty());
    EXPECT_EQ(empty->backgroundColor(), ui::UIColor::clear());

    auto stack = std::make_shared<CountingStack>();
    // Without a window a reload builds the content but does not mark the stack as loaded, so the
    // first window builds it again and the count goes from 1 to 2.
    stack->reload();
    EXPECT_EQ(stack->builds, 1);
    EXPECT_FALSE(stack->isLoaded());
    f.root()->addSubview(stack);
    EXPECT_EQ(stack->builds, 2);
    EXPECT_TRUE(stack->isLoaded());
    EXPECT_EQ(stack->arrangedSubviews().size(), 2u);
    EXPECT_EQ(stack->axis(), ui::NSLayoutConstraintAxis::vertical);

    auto other = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    stack->setBackgroundColor(ui::UIColor::red());
    // Moving to a second window keeps the content that was built, but runs the hooks again and
    // sets the background back to clear, dropping the red from the line before.
    other->addSubview(stack);
    EXPECT_EQ(stack->builds, 2);
    EXPECT_GE(stack->prepared, 2);
    // The hooks come in pairs; the check above leaves the exact number of runs open.
    EXPECT_EQ(stack->prepared, stack->didPrepare);
    EXPECT_EQ(stack->backgroundColor(), ui::UIColor::clear());
    stack->reload();
    EXPECT_EQ(stack->builds, 3);
    // A reload replaces the old rows: appending would give 4 here.
    EXPECT_EQ(stack->arrangedSubviews().size(), 2u);
}

// The title and subtitle labels of a loaded section header, and the subtitle's block.
struct HeaderParts {
    std::shared_ptr<ui::UILabel> title, subtitle;
    std::shared_ptr<ui::UIView> block;
};
// Relies on the order of the arranged views: the title at 1, the subtitle's block at 2 and, inside
// that block, the label at 1. `at` throws if the header has not built that much yet, and a change
// to the arrangement has to be followed here.
HeaderParts parts(const SectionHeader& header) {
    const auto& arranged = header.arrangedSubviews();
    auto block = std::dynamic_pointer_cast<ui::UIStackView>(arranged.at(2));
    return {std::dynamic_pointer_cast<ui::UILabel>(arranged.at(1)),
            std::dynamic_pointer_cast<ui::UILabel>(block->arrangedSubviews().at(1)), block};
}

TEST(SectionHeaderTest, SubtitleShowsOnlyWhenNotEmptyAndTextsFollowTheirSubjects) {
    KitFixture f;
    auto header = SectionHeader::make();
    header->insets = {12, 40, 8, 40};
    header->insetBetweenLabels = 6;
    // Sent before the header is in a window; the label still has to show it once loaded.
    header->title.send("Your week");
    f.root()->addSubview(header);
    auto p = parts(*header);
    EXPECT_EQ(p.title->text(), "Your week");
    EXPECT_TRUE(p.block->isHidden());

    header->subtitle.send("Seven sessions");
    EXPECT_FALSE(p.block->isHidden());
    EXPECT_EQ(p.subtitle->text(), "Seven sessions");
    header->subtitle.send("");
    EXPECT_TRUE(p.block->isHidden());

    // Attributes apply from the next text on.
    header->titleAttrs.foregroundColor = ui::UIColor::red();
    // The text already on the label keeps its old colour, although the attributes have changed.
    EXPECT_NE(p.title->attributedText().attributes(0).foregroundColor, ui::UIColor::red());
    header->title.send("");
    header->title.send("Next");
    EXPECT_EQ(p.title->attributedText().attributes(0).foregroundColor, ui::UIColor::red());
    // Having been empty for a moment must not leave the title hidden.
    EXPECT_FALSE(p.title->isHidden());

    header->setFrame({{0, 0}, {300, 200}});
    header->layoutIfNeeded();
    // Of the insets, the title's position shows the top one, 12; its x stays 0 with side insets of
    // 40.
    EXPECT_EQ(p.title->frame().minX(), 0);
    EXPECT_NEAR(p.title->frame().minY(), 12, 1e-6);
}

TEST(HeaderViewTest, SubtitleCollapsesCloseButtonIsAddedOnceAndMarkersAreApplied) {
    KitFixture f;
    auto header = HeaderView::make();
    header->setFrame({{0, 0}, {390, 200}});
    f.root()->addSubview(header);
    int first = 0, second = 0;
    header->configure({.title = "Sleep **well** @@tonight", .onCloseButtonTap = [&] { ++first; }});
    f.settle();
    // Both kinds of marker are taken out of the shown text, whether they come as a pair or alone.
    EXPECT_EQ(header->titleLabel()->text(), "Sleep well tonight");
    // Without a subtitle the label takes no height and starts right at the title's bottom edge, so
    // no spacing is left behind either.
    EXPECT_EQ(header->subtitleLabel()->bounds().height(), 0);
    EXPECT_NEAR(header->subtitleLabel()->frame().minY(), header->titleLabel()->frame().maxY(), 0.5);
    // `find` gives 6, the position after "Sleep ", which is where the bold run starts once the
    // markers are gone.
    EXPECT_EQ(
        header->titleLabel()->attributedText().attributes(header->titleLabel()->text().find("well")).font,
        ui::UIFont::boldSystemFont(25));

    // Configures the same header again, so what the first call set up has to be replaced and not
    // added to.
    header->configure({.title = "Unpaired ** marker",
                       .subtitle = "Under it",
                       .spacing = 8,
                       .textHidden = true,
                       .onCloseButtonTap = [&] { ++second; }});
    f.settle();
    // Removing the marker leaves the spaces on both sides of it, hence two in a row.
    EXPECT_EQ(header->titleLabel()->text(), "Unpaired  marker");
    EXPECT_GT(header->subtitleLabel()->bounds().height(), 0);
    // Hidden texts become transparent but keep their place in the layout, as the subtitle's height
    // above shows.
    EXPECT_EQ(header->titleLabel()->alpha(), 0);
    EXPECT_EQ(header->subtitleLabel()->alpha(), 0);
    int closeButtons = 0;
    // The comparison adds 1 for a match and 0 otherwise, so the sum is how often the close button
    // occurs among the direct subviews.
    for (const auto& view : header->subviews()) closeButtons += view == header->closeButton();
    EXPECT_EQ(closeButtons, 1);
    const auto& button = header->closeButton();
    f.fingers.tap(f.centerOf(*button));
    f.settle();
    // The tap has to reach the latest action alone; a leftover first one would count here.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    header->configure({.title = "Blur", .activateIntractiveBlur = true});
    // The first subview is the one furthest back, so the blur lies behind the texts. It starts out
    // transparent.
    EXPECT_EQ(header->subviews().front(), header->blurView());
    EXPECT_EQ(header->blurView()->alpha(), 0);
}

TEST(PassThroughNavigationBarTest, TakesTouchesOnlyOnItsInteractiveViews) {
    auto bar = PassThroughNavigationBar::make();
    bar->setFrame({{0, 0}, {390, 44}});
    auto label = ui::UILabel::make({{100, 0}, {100, 44}});
    auto button = ui::UIButton::make();
    button->setFrame({{10, 4}, {36, 36}});
    auto tappable = ui::UIView::make({{300, 0}, {40, 44}});
    // A plain view becomes interactive for the bar through its gesture recognizer.
    ui::addGestureRecognizer(tappable, std::make_shared<ui::UITapGestureRecognizer>());
    auto container = ui::UIView::make({{200, 0}, {90, 44}});
    auto nested = ui::UIButton::make();
    nested->setFrame({{10, 10}, {20, 20}});
    // The casts give the list one element type, without which the loop's braces could not be
    // deduced.
    for (const auto& view :
         {std::shared_ptr<ui::UIView>(label), std::shared_ptr<ui::UIView>(button), tappable, container})
        bar->addSubview(view);
    // In the bar's coordinates the nested button covers x 210 to 230 and y 10 to 30. So (215, 25)
    // is inside, while (260, 25) hits just the container and passes through.
    container->addSubview(nested);
    struct Case {
        ui::CGPoint point;
        bool inside;
    };
    const Case cases[] = {{{20, 20}, true},  {{150, 20}, false}, {{320, 20}, true},
                          {{215, 25}, true}, {{260, 25}, false}, {{380, 20}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point.x);
        EXPECT_EQ(bar->pointInside(c.point), c.inside);
    }
    // The same point was inside a moment ago, so the recognizer alone is not enough: the view must
    // also accept interaction.
    tappable->isUserInteractionEnabled = false;
    EXPECT_FALSE(bar->pointInside({320, 20}));
}

TEST(SectionTitleDescriptionHeaderTest, LaysOutTextsAndButtonAndRunsTheActionFromEither) {
    KitFixture f;
    auto header = SectionTitleDescriptionHeader::make({{0, 0}, {390, 100}});
    f.root()->addSubview(header);
    int taps = 0;
    header->configure(SectionTitleDescriptionHeader::Model{
        .title = "Sleep stories", .description = "New every week", .showsSeeAll = true, .action = [&] {
            ++taps;
        }});
    header->layoutIfNeeded();
    const auto title = header->titleLabel()->frame();
    const auto button = header->seeAllButton()->frame();
    EXPECT_EQ(title.minX(), 24);
    // The title has to stop short of the button by at least the gap, give or take half a point.
    EXPECT_LE(title.maxX(), button.minX() - SectionTitleDescriptionHeader::buttonGap + 0.5);
    EXPECT_NEAR(button.maxX(), 390 - 24, 0.5);
    EXPECT_GT(header->descriptionLabel()->frame().minY(), title.maxY());
    EXPECT_EQ(header->seeAllButton()->titleLabel()->text(), "See all");
    // The height of 0 passed in is no limit: the result follows from the content, the
    // description's bottom edge plus 12.
    const ui::CGSize fitted = header->sizeThatFits({390, 0});
    EXPECT_NEAR(fitted.height, header->descriptionLabel()->frame().maxY() + 12, 0.5);

    f.fingers.tap(f.centerOf(*header->seeAllButton()));
    f.fingers.tap(f.centerOf(*header->titleLabel()));
    f.settle();
    // One run for the button and one for the title; a button tap that also counted as a tap on the
    // header would give 3.
    EXPECT_EQ(taps, 2);

    header->prepareForReuse();
    EXPECT_EQ(header->titleLabel()->text(), "");
    EXPECT_FALSE(header->model().has_value());
    // With the model gone the action is gone too, so calling this directly leaves the count at 2.
    header->labelAction();
    EXPECT_EQ(taps, 2);
}

// The set screen's kinds: inset like its rows with room above the title, the session list's a
// little closer to its rows; both texts in the screen's colour, which a finger only changes on
// a header whose tap does something.
TEST(SectionTitleDescriptionHeaderTest, TheSetScreensKindsSitBelowTheirTopInsetInTheGivenColour) {
    KitFixture f;
    using Kind = SectionTitleDescriptionHeader::Kind;
    const struct {
        Kind kind;
        ui::CGFloat bottomInset;
    } cases[] = {{Kind::setSection, 16}, {Kind::setSessions, 12}};
    const auto themed = ui::UIColor(0.2, 0.4, 0.6, 1);
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.kind));
        auto header = SectionTitleDescriptionHeader::make({{0, 0}, {390, 120}});
        f.root()->addSubview(header);
        header->configure(SectionTitleDescriptionHeader::Model{
            .title = "About", .description = "Learn to sit.", .kind = each.kind, .textColor = themed});
        header->layoutIfNeeded();
        const auto title = header->titleLabel()->frame();
        const auto description = header->descriptionLabel()->frame();
        EXPECT_EQ(title.origin, (ui::CGPoint{24, 16}));
        // The side inset of 24 applies twice, leaving 342 of the 390 points.
        EXPECT_EQ(title.width(), 390 - 2 * 24);
        EXPECT_EQ(description.minY(), title.maxY() + 8);
        EXPECT_EQ(header->sizeThatFits({390, 0}).height, description.maxY() + each.bottomInset);
        EXPECT_EQ(header->titleLabel()->textColor(), themed);
        EXPECT_EQ(header->descriptionLabel()->textColor(), themed);

        const auto finger = f.fingers.down(f.centerOf(*header->titleLabel()));
        EXPECT_EQ(header->titleLabel()->textColor(), themed) << "no action, no highlight";
        f.fingers.up(finger, f.centerOf(*header->titleLabel()));
        // The next kind uses the same frame, so this header goes first and leaves the root to it.
        header->removeFromSuperview();
    }

    auto tappable = SectionTitleDescriptionHeader::make({{0, 0}, {390, 120}});
    f.root()->addSubview(tappable);
    // The action does nothing when run, but its presence is what lets a finger change the colour.
    tappable->configure(SectionTitleDescriptionHeader::Model{
        .title = "About", .kind = Kind::setSection, .action = [] {}, .textColor = themed});
    tappable->layoutIfNeeded();
    const auto finger = f.fingers.down(f.centerOf(*tappable->titleLabel()));
    // Read right after the touch without settling, so the highlight must not wait for an
    // animation.
    EXPECT_NE(tappable->titleLabel()->textColor(), themed);
    f.fingers.up(finger, f.centerOf(*tappable->titleLabel()));
    EXPECT_EQ(tappable->titleLabel()->textColor(), themed);
}

TEST(HeaderViewControllerTest, StacksTitleAndSubtitleInsetFromTheSides) {
    KitFixture f;
    auto header = HeaderViewController::make();
    header->titleLabel()->setText("Reminders");
    header->subtitleLabel()->setText("When should we remind you?");
    // `addChild` links the controllers only; the header's view still has to be given a frame and
    // added to the root by hand.
    f.controller->addChild(header);
    header->view()->setFrame({{0, 100}, {390, 120}});
    f.root()->addSubview(header->view());
    f.settle();
    EXPECT_EQ(header->view()->backgroundColor(), ui::UIColor::clear());
    EXPECT_EQ(header->titleLabel()->numberOfLines(), 2u);
    // Converted into the header's own view, since a label's `frame` is relative to its direct
    // superview, which may be a stack in between.
    const auto title = header->titleLabel()->convert(header->titleLabel()->bounds(), header->view().get());
    EXPECT_EQ(title.minX(), HeaderViewController::phoneInset);
    EXPECT_EQ(title.maxX(), 390 - HeaderViewController::phoneInset);
    EXPECT_EQ(title.minY(), 0);
}

}  // namespace
}  // namespace zova
