// The people section's texts and button, the new-content badge, the sticky offset and the
// action buttons, measured and tapped in a hosted view.
#include <gtest/gtest.h>

#include "Core/Settings/UserSettings.hpp"
#include "Presentation/SharedElements/Views/ActionButtons/ActionButtons.hpp"
#include "Presentation/UserStories/8.Main/Views/NewContentView.hpp"
#include "Presentation/UserStories/8.Main/Views/PeopleSectionView.hpp"
#include "Presentation/UserStories/8.Main/Views/StickyViewModel.hpp"
#include "Services/MeditationStorage/NumberOfUsersStore.hpp"
#include "declarative/HostingView.hpp"
#include "declarative/Stacks.hpp"
#include "reactive/ObservationTracking.hpp"
#include "testsupport/ManualTime.hpp"
#include "testsupport/ViewSearch.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIWindow.hpp"

using namespace zova;

namespace {

using testsupport::labelShowing;
using testsupport::viewsOfClass;

// Converting to no view gives window coordinates, which is what the touch driver working on the
// window needs.
ui::CGPoint centre(const std::shared_ptr<ui::UIView>& view) {
    const auto frame = view->convert(view->bounds(), nullptr);
    return {frame.midX(), frame.midY()};
}

// Puts a view tree in a phone-sized window with a clock the test drives by hand. The clock is
// declared first, so it exists before the window and view are made and is destroyed after them.
struct Hosted {
    testsupport::ManualTime time;
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make({0, 0, 390, 844});
    std::shared_ptr<declarative::HostingView> view;
    explicit Hosted(declarative::View root) {
        view = declarative::HostingView::make(std::move(root));
        view->setFrame({0, 0, 390, 844});
        window->addSubview(view);
        settle();
    }
    // Pending work runs first so that layout sees its results, then runs again for whatever the
    // layout itself scheduled. Call it after each change and before measuring or looking for
    // labels.
    void settle() {
        time.runUntilIdle();
        window->layoutIfNeeded();
        time.runUntilIdle();
    }
};

// Replaces the app's texts with recognisable marks: a plain key comes back as "<key>" and a plural
// one as "key=count". A test can thus tell which text was asked for without depending on
// translations.
PeopleSectionViewModel::Dependencies people(const std::shared_ptr<NumberOfUsersStore>& store,
                                            std::string locale) {
    return {store, [](std::string_view key) { return "<" + std::string(key) + ">"; },
            [](std::string_view key, std::int64_t count) {
                return std::string(key) + "=" + std::to_string(count);
            },
            [locale] { return locale; }};
}

TEST(PeopleSection, TheNumberIsGroupedByTheAppsLanguageAndBothTextsWaitForIt) {
    UserSettings settings;
    auto store = std::make_shared<NumberOfUsersStore>(settings);
    store->setNumberOfUsers(std::nullopt);
    // The same number with the two languages' separators, so a grouping taken from the machine's
    // own locale would fail one of them.
    const std::vector<std::pair<std::string, std::string>> cases{{"en", "12,345"}, {"de", "12.345"}};
    for (const auto& [locale, grouped] : cases) {
        PeopleSectionViewModel model(people(store, locale), {});
        // The store is shared by both cases and still holds 12345 from the first, so it is emptied
        // again before the waiting state is checked.
        store->setNumberOfUsers(std::nullopt);
        EXPECT_EQ(model.numberOfUsersText(), "");
        EXPECT_EQ(model.subtitleText(), "");
        // The model was made while the number was missing, so it must pick up the new value from
        // the store later.
        store->setNumberOfUsers(12345);
        EXPECT_EQ(model.numberOfUsersText(), grouped) << locale;
        // The subtitle is the plural text with the count, a space and then the fixed text, and
        // both come in together.
        EXPECT_EQ(model.subtitleText(),
                  "people_plural=12345 <main_sections_meditateNowSection_updatedSubtitle>");
    }
}

TEST(PeopleSection, TheInvitationButtonFollowsGiftSharingAndTapsReachTheReferral) {
    UserSettings settings;
    auto store = std::make_shared<NumberOfUsersStore>(settings);
    store->setNumberOfUsers(2000);
    int referrals = 0;
    // The test keeps its own pointer to the model so it can change the model's state after the
    // view is on screen.
    auto model = PeopleSectionViewModel::make(people(store, "en"), [&] { ++referrals; });
    Hosted hosted(declarative::View(PeopleSectionView{model}));
    EXPECT_TRUE(labelShowing(hosted.view, "2,000"));
    EXPECT_FALSE(labelShowing(hosted.view, "<referral_aftersession_unit_button>"));
    // Changed after hosting, so the button can appear only if the view observes this flag.
    model->isGiftSharingAvailable.set(true);
    hosted.settle();
    auto button = labelShowing(hosted.view, "<referral_aftersession_unit_button>");
    ASSERT_TRUE(button) << "the button comes in when gift sharing opens";
    // A real touch at the label's centre, which has to find its way to the button around it.
    ui::TouchDriver(hosted.window).tap(centre(button));
    hosted.settle();
    EXPECT_EQ(referrals, 1);
    // The view is not rebuilt by the test: the new number must reach it through the store and the
    // model.
    store->setNumberOfUsers(3000);
    hosted.settle();
    EXPECT_TRUE(labelShowing(hosted.view, "3,000")) << "the section follows the number";
}

TEST(NewContentBadge, ShowsForEitherKindOfNewAndIsRound) {
    // Taller than wide on purpose, so the corner radius checked at the end shows which side it is
    // taken from.
    auto badge = NewContentView::make({0, 0, 6, 10});
    EXPECT_DOUBLE_EQ(badge->alpha(), 0) << "invisible until configured";
    // One badge goes through all the states in turn, so each step also checks that the one before
    // leaves nothing behind: it hides, shows again, stays shown when the same type comes twice,
    // and hides once more.
    const std::vector<std::pair<NewContentType, double>> cases{{NewContentType::newForUser, 1},
                                                               {NewContentType::notNew, 0},
                                                               {NewContentType::topOfLastPublished, 1},
                                                               {NewContentType::topOfLastPublished, 1},
                                                               {NewContentType::notNew, 0}};
    for (const auto& [type, alpha] : cases) {
        badge->configure({type});
        EXPECT_DOUBLE_EQ(badge->alpha(), alpha);
    }
    // The badge is in no window, so its layout is run by hand. The radius is half the height, 10 /
    // 2 = 5, and not half the width.
    badge->layoutSubviews();
    EXPECT_DOUBLE_EQ(badge->layer()->cornerRadius(), 5);
}

TEST(StickyViewModel, TheCopyFollowsItsPlaceOnceThePlaceHasPassedItsRest) {
    StickyViewModel model;
    EXPECT_EQ(model.stickyOffset(), 0) << "nothing measured yet";
    // Both frames are needed: with the place still unmeasured the offset stays 0.
    model.stickyFrame.set(ui::CGRect{{0, 700}, {390, 60}});
    EXPECT_EQ(model.stickyOffset(), 0) << "one frame only";
    // The offset is the place's y less the resting y of 700, capped at 0: 600 gives -100, while
    // 800 would give 100 and is held at 0. At 700 the two meet and the offset is 0.
    const std::vector<std::pair<ui::CGFloat, ui::CGFloat>> cases{{600, -100}, {800, 0}, {700, 0}};
    for (const auto& [placeY, offset] : cases) {
        model.placeFrame.set(ui::CGRect{{0, placeY}, {390, 60}});
        EXPECT_EQ(model.stickyOffset(), offset) << placeY;
    }
    int changes = 0;
    // Reading the offset inside the first closure is what registers the observation; the second
    // closure runs when something read there changes.
    reactive::withObservationTracking([&] { (void)model.stickyOffset(); }, [&] { ++changes; });
    // The loop above ended at 700, so this sets the value the model already has.
    model.placeFrame.set(ui::CGRect{{0, 700}, {390, 60}});
    EXPECT_EQ(changes, 0) << "the same frame again notifies nobody";
    // Now the frame differs, and the offset with it: 650 - 700 = -50.
    model.placeFrame.set(ui::CGRect{{0, 650}, {390, 60}});
    EXPECT_EQ(changes, 1);
}

TEST(ActionButtons, SizesOpacityAndTaps) {
    int taps = 0;
    // All four buttons share this counter, so the total shows how many taps were accepted.
    auto count = [&] { ++taps; };
    // The buttons differ in one flag each: "Wide" sets the one that stretches it across the row
    // and "Off" the one that disables it. All are stacked without spacing in the 390-wide host.
    Hosted hosted(declarative::VStack(
        0,
        {declarative::View(PurpleActionButton{"Hug", false, false, false, std::nullopt, std::nullopt, count}),
         declarative::View(PurpleActionButton{"Wide", false, true, false, std::nullopt, std::nullopt, count}),
         declarative::View(PurpleActionButton{"Off", true, false, false, std::nullopt, std::nullopt, count}),
         declarative::View(SecondaryActionButton{"Not now", std::nullopt, count})}));
    // Finds a button by its text and returns the label together with the button's frame in window
    // coordinates. The button is not a class to search for, so it is recognised by its height on
    // the way up from the label.
    const auto frameOf = [&](const std::string& text) {
        auto found = labelShowing(hosted.view, text);
        EXPECT_TRUE(found) << text;
        auto view = found;
        // The button's own frame: the label's ancestor as tall as a button.
        std::shared_ptr<ui::UIView> button = view;
        // The half point of slack lets a rounded height still count. Reaching the top without a
        // match leaves the pointer null.
        while (button && button->bounds().size.height < PurpleActionButton::height - 0.5)
            button = button->superview();
        // Then the outermost view of that height: the padded, possibly stretched, button.
        while (button && button->superview() && button->superview() != hosted.view &&
               button->superview()->bounds().size.height < PurpleActionButton::height + 0.5)
            button = button->superview();
        // With no button found, an empty frame comes back, so the size checks fail with a message
        // and nothing is dereferenced.
        return std::make_pair(found, button ? button->convert(button->bounds(), nullptr) : ui::CGRect{});
    };
    const auto [hug, hugFrame] = frameOf("Hug");
    EXPECT_DOUBLE_EQ(hugFrame.size.height, 48);
    // The width follows the label: 48 more than the text, which is 24 on each side when split
    // evenly.
    EXPECT_NEAR(hugFrame.size.width, hug->bounds().size.width + 48, 0.5) << "the label plus its padding";
    // The full width of the host, so the button stretches and does not hug its label. The
    // secondary button does so without a flag.
    EXPECT_NEAR(frameOf("Wide").second.size.width, 390, 0.5);
    EXPECT_NEAR(frameOf("Not now").second.size.width, 390, 0.5);
    ui::TouchDriver driver(hosted.window);
    for (const auto* text : {"Hug", "Off", "Not now"}) {
        // Looked up anew for each tap, because settling after the previous one may have changed
        // the views.
        auto found = labelShowing(hosted.view, text);
        driver.tap(centre(found));
        hosted.settle();
    }
    // Three taps are made, and "Hug" and "Not now" are the two that count.
    EXPECT_EQ(taps, 2) << "the disabled button ignores its tap";
}

}  // namespace

#include "Presentation/UserStories/8.Main/Views/PageCardView.hpp"
#include "declarative/ScrollView.hpp"

namespace {

// A sideways row measures its cards with no width offered: a title that wraps at the card's
// width must still get its lines, or the card's cover is pushed up and cut off by the row.
TEST(PageCard, ATitleThatWrapsInASidewaysRowLeavesTheCoverInside) {
    // The first title fits on one line and the second has to wrap at the card's width of 100, so
    // the same checks hold for both heights.
    for (const auto* title : {"Calm", "Five senses grounding for a hard afternoon"}) {
        zova::AppDomain::Card card;
        card.documentId = "card";
        card.title = title;
        card.subtitle = "Meditation";
        Hosted hosted(
            declarative::ScrollView(
                declarative::AxisSet::horizontal, false,
                declarative::HStack(declarative::VerticalAlignment::top, 12,
                                    {declarative::View(zova::PageCardView{card, {100, 100}, {}, {}, false})}))
                // The row as tall as it measures its cards, as a section's row is.
                .fixedSize(false, true));
        // The labels are searched by their shown text, so a title that is not shown whole under
        // its own text would stop the test here.
        auto titleLabel = labelShowing(hosted.view, title);
        auto subtitleLabel = labelShowing(hosted.view, "Meditation");
        ASSERT_TRUE(titleLabel && subtitleLabel) << title;
        auto scroll = viewsOfClass<ui::UIScrollView>(hosted.view);
        ASSERT_FALSE(scroll.empty());
        // All frames are converted to window coordinates, as views from different levels of the
        // tree could not be compared otherwise.
        const auto row = scroll.front()->convert(scroll.front()->bounds(), nullptr);
        const auto titleFrame = titleLabel->convert(titleLabel->bounds(), nullptr);
        const auto subtitleFrame = subtitleLabel->convert(subtitleLabel->bounds(), nullptr);
        // The cover (100 high) and the gap sit above the title, all inside the row.
        EXPECT_GE(titleFrame.minY() - 100 - zova::PageCardView::captionGap, row.minY() - 0.5) << title;
        // The row must reach below the last line of the caption, or the scroll view would cut it.
        EXPECT_LE(subtitleFrame.maxY(), row.maxY() + 0.5) << title;
        // The title must have been given its full height, or its last line would run into the
        // subtitle.
        EXPECT_LE(titleFrame.maxY(), subtitleFrame.minY() + 0.5) << title;
    }
}

}  // namespace

#include "Presentation/UserStories/8.Main/Views/PageSectionView.hpp"
#include "declarative/Text.hpp"

namespace {

// A section's sideways row keeps room for a two-line title, and grows when a card needs more:
// two lines of Japanese are taller than that room, and the line under them must not be cut.
TEST(PageSection, ASidewaysRowHoldsEveryCardsCaptionWhole) {
    // A short Latin title checks the room kept as a minimum, and the Japanese one the growth
    // beyond it.
    for (const auto* title : {"Calm", "五感でグラウンディング"}) {
        zova::AppDomain::Section section;
        section.title = "SOS";
        zova::AppDomain::Card card;
        card.documentId = "card";
        card.title = title;
        card.subtitle = "瞑想";
        // Just the cover size is set, since it fixes the width at which the title wraps and the
        // height above the caption.
        zova::PageSectionMetrics metrics;
        metrics.coverSize = {100, 100};
        // The text after the section marks where the section ends: its top edge shows how much
        // height the section really took in the stack.
        Hosted hosted(declarative::VStack(
            declarative::HorizontalAlignment::leading, 0,
            {declarative::View(zova::PageSectionView{section, {card}, metrics, {}, {}, {}}),
             declarative::Text("Next")}));
        auto subtitleLabel = labelShowing(hosted.view, "瞑想");
        auto next = labelShowing(hosted.view, "Next");
        auto scroll = viewsOfClass<ui::UIScrollView>(hosted.view);
        ASSERT_TRUE(subtitleLabel && next && !scroll.empty()) << title;
        const auto row = scroll.front()->convert(scroll.front()->bounds(), nullptr);
        const auto subtitleFrame = subtitleLabel->convert(subtitleLabel->bounds(), nullptr);
        // The caption's last line must end inside the row, which for the Japanese title means the
        // row has grown with its content.
        EXPECT_LE(subtitleFrame.maxY(), row.maxY() + 0.5) << title;
        // What follows the section starts below the room kept for a two-line title at least.
        EXPECT_GE(next->convert(next->bounds(), nullptr).minY(),
                  row.minY() + 100 + zova::PageCardView::captionHeight - 0.5)
            << title;
    }
}

}  // namespace

#include "Presentation/SharedElements/Cards/CardBadgeViews.hpp"
#include "ui/UIProgressView.hpp"

namespace {

// A coming-soon card opens only when it is a set, shows the soon badge and no status badge;
// a course followed part way shows its progress bar even while coming soon.
TEST(PageCard, ComingSoonCardsOpenOnlyAsSetsAndCarryTheirMarks) {
    using zova::CardStatusModel;
    using zova::AppDomain::Content;
    // Each case pairs a kind of content with the status of the same kind, and says whether a tap
    // opens the card and whether a progress bar shows.
    struct Case {
        const char* name;
        Content content;
        CardStatusModel::StatusType status;
        bool opens;
        bool progressBar;
    } cases[] = {
        {"session", Content::session({}), CardStatusModel::Session{"9 min"}, false, false},
        {"course", Content::course({}), CardStatusModel::Course{4, 1}, true, true},
        {"sound set", Content::soundSet({}), CardStatusModel::SoundSet{3}, true, false},
    };
    for (const auto& c : cases) {
        zova::AppDomain::Card card;
        card.documentId = "card";
        card.title = c.name;
        card.subtitle = "A subtitle";
        // Set on the card itself as well as in the marks below, so the card and its marks agree.
        card.comingSoon = true;
        card.content = c.content;
        // The play state says coming soon while the status still carries the kind's own details,
        // so the view has details it must hold back for the session and yet use for the course's
        // progress bar.
        const zova::CardMarks marks{CardStatusModel{zova::CardPlayState::comingSoon, c.status},
                                    zova::CardNoveltyStatus::soon(), std::nullopt};
        int taps = 0;
        // The card reports a tap through this closure, so the counter stays at 0 when the view
        // refuses to open.
        Hosted hosted(declarative::View(zova::PageCardView{
            card, {160, 160}, marks, [&](const std::shared_ptr<zova::CardExpandInfo>&) { ++taps; }}));
        // The expected text comes from the badge's own function, so the check does not depend on
        // the wording or the language.
        auto soon =
            labelShowing(hosted.view, zova::CardNoveltyStatusView::text(zova::CardNoveltyStatus::soon()));
        ASSERT_TRUE(soon) << c.name;
        // The session is the case whose status holds this text, so it is the one where a badge
        // shown by mistake would be caught here.
        EXPECT_FALSE(labelShowing(hosted.view, "9 min")) << c.name << ": no status badge while coming soon";
        EXPECT_FALSE(labelShowing(hosted.view, "A subtitle")) << c.name << ": no subtitle while coming soon";
        // Counts the bars, so a second one would fail as well as a missing one.
        EXPECT_EQ(viewsOfClass<ui::UIProgressView>(hosted.view).size(), c.progressBar ? 1u : 0u) << c.name;
        // The tap lands on the soon badge, so for the sets it also shows that the badge does not
        // keep touches from the card.
        ui::TouchDriver(hosted.window).tap(centre(soon));
        EXPECT_EQ(taps, c.opens ? 1 : 0) << c.name;
    }
}

}  // namespace
