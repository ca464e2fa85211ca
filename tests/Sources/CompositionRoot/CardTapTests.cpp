// A tapped card opens the player over the stack the user sees; a card with nothing to play, or
// no screen to open it from, changes nothing.
#include <gtest/gtest.h>

#include <variant>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../Presentation/AppShell/Base/ShellTestSupport.hpp"
#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/MainScreenMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "FixtureCards.hpp"
#include "Presentation/AppShell/Base/Controllers/ZovaHostingController.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetViewController.hpp"
#include "Presentation/UserStories/16.Share/Controller/ShareViewController.hpp"
#include "Presentation/UserStories/23.DictorInfo/Controller/DictorInfoViewController.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerViewController.hpp"
#include "Presentation/UserStories/8.Main/Views/IPageCollectionRouter.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/ContentCoding.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Transitions/CardExpansion/CardTransitioningDelegate.hpp"
#include "Transitions/Engine/HeroConfiguration.hpp"
#include "Views/ArticleReader/ArticleReaderView.hpp"
#include "Views/CardSetViews/CardSetViewController.hpp"
#include "foundation/JSONDecoder.hpp"
#include "testsupport/ProcessSetUp.hpp"
#include "ui/CAGradientLayer.hpp"

namespace zova {
namespace {

// Built during static initialization, so the registration is handed over before any test body
// runs. The tests resolve from the same shared locator.
const testsupport::ProcessSetUp answers([] { registerAppAnswers(Locator::shared()); });

// The fixture's course as the current content model gives it: without the legacy id, so it
// opens the card set screen (with it, the meditation set screen).
const std::string currentCourse = "c-course (current model)";
// The fixture's sound set as the older content model gives it, with a legacy id.
const std::string olderSoundSet = "c-soundset (older model)";

// Turns a test's label into a card. The two labels above are not fixture ids: each takes a fixture
// card and sets or clears its legacy id, which decides the screen that opens. Every other string
// goes to fixtureCard as it is.
AppDomain::Card tappedCard(const std::string& documentId) {
    if (documentId == olderSoundSet) {
        auto card = fixtureCard("c-soundset");
        card.itemLegacyId = 77;
        return card;
    }
    if (documentId != currentCourse) return fixtureCard(documentId);
    auto card = fixtureCard("c-course");
    card.itemLegacyId.reset();
    return card;
}

// Gives each test a fresh navigation stack to stand for the app's visible tab. It is not on screen
// until the test calls show(tab), which one test below relies on. What a tap opened is then read
// from the tab's presented controller.
struct CardTapTest : ::testing::Test, shelltest::AppFixture {
    std::shared_ptr<ui::UINavigationController> tab =
        NavigationController::make(ui::UIViewController::make());

    // Passes no expand info, so the card opens without growing from a place on the page. The
    // router is a temporary that this statement drops before settle() runs, so the opening must
    // finish without it.
    void tap(const std::string& documentId) {
        makePageCollectionRouter()->openCard(tappedCard(documentId), MetricsFrom::home,
                                             IPageCollectionRouter::cardPresentation, nullptr);
        settle();
    }
    // A tap on a card view, which hands on its expand info; the router is kept as a page does.
    std::shared_ptr<IPageCollectionRouter> tapInPlace(const std::string& documentId,
                                                      const std::shared_ptr<CardExpandInfo>& info) {
        auto router = makePageCollectionRouter();
        router->openCard(tappedCard(documentId), MetricsFrom::home, IPageCollectionRouter::cardPresentation,
                         info);
        return router;
    }

    // The current course's card, tapped in place on the shown tab, a moment into its growing.
    struct OpenedInPlace {
        // Tests unpack these fields by position, so their order is part of the struct's use.
        std::shared_ptr<CardExpandInfo> card = CardExpandInfo::make();
        std::shared_ptr<IPageCollectionRouter> router;
        std::shared_ptr<ui::UINavigationController> stack;
        std::shared_ptr<CardSetViewController> screen;
    };
    OpenedInPlace openCourseInPlace() {
        show(tab);
        OpenedInPlace opened;
        // The card is 160 wide and 200 high, and 200 / 160 is the 1.25 cover aspect the tests
        // expect at the start of the growing. It is set before the tap because the transition
        // starts from it.
        opened.card->cardFrameInWindow.set({20, 300, 160, 200});
        opened.router = tapInPlace(currentCourse, opened.card);
        // A short step instead of settle(), which would run the transition to its end and hide its
        // first state.
        time.run(std::chrono::milliseconds(10));
        opened.stack = std::dynamic_pointer_cast<ui::UINavigationController>(tab->presentedViewController());
        // The screen stays null if no stack was presented or another screen is on top, so tests
        // assert on these fields before using them.
        if (opened.stack)
            opened.screen =
                std::dynamic_pointer_cast<CardSetViewController>(opened.stack->topViewController());
        return opened;
    }
};

TEST_F(CardTapTest, AStoryCardOpensThePlayerOverTheVisibleStack) {
    show(tab);
    tap("c-story");
    auto player = std::dynamic_pointer_cast<ui::UINavigationController>(tab->presentedViewController());
    ASSERT_TRUE(player);
    auto screen = std::dynamic_pointer_cast<PlayerViewController>(player->topViewController());
    ASSERT_TRUE(screen);

    // Its share button opens the share screen with the session's card, over the player.
    screen->presenter()->shareTapped();
    settle();
    // Looked up on the player's stack, not the tab's, which is what shows that sharing opens over
    // the player.
    auto share = std::dynamic_pointer_cast<ui::UINavigationController>(player->presentedViewController());
    ASSERT_TRUE(share);
    auto card = std::dynamic_pointer_cast<ShareViewController>(share->topViewController());
    ASSERT_TRUE(card);
    // Null if the share state holds another kind of content, so this also checks that a session is
    // being shared.
    const auto* session = std::get_if<ShareState::Meditation>(&card->presenter()->state().value);
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->model.title && !session->model.title->empty());
}

TEST_F(CardTapTest, PlayingANewCardTellsTheAppsNewContentStoreItIsSeen) {
    const auto store = Locator::shared().resolve<NewContentStore>();
    // The store is shared by the whole process, so the seen ids are emptied first. A story played
    // by an earlier test would otherwise already count as seen.
    store->setSeenMaterialDocumentIds({});
    store->setNewMaterialDocumentIds({"c-story", "c-course"});
    ASSERT_EQ(store->noveltyType("c-story"), NewContentType::newForUser);
    show(tab);
    tap("c-story");
    ASSERT_TRUE(std::dynamic_pointer_cast<ui::UINavigationController>(tab->presentedViewController()));
    EXPECT_NE(store->noveltyType("c-story"), NewContentType::newForUser);
    // Two ids were new and one was played, so exactly the other one remains.
    EXPECT_EQ(store->notSeenNewIds(), std::vector<std::string>{"c-course"});
    // Leaves no new ids behind for the tests that share this store.
    store->setNewMaterialDocumentIds({});
}

// One check at the end covers both taps: a controller presented by either would still be there,
// since nothing closes it.
TEST_F(CardTapTest, ACardWithNothingToPlayOrNoScreenOpensNothing) {
    tap("c-story");  // no window shown yet
    show(tab);
    tap("c-untyped");
    EXPECT_FALSE(tab->presentedViewController());
}

TEST_F(CardTapTest, ASetCardOpensItsSetScreenInAStackOfItsOwn) {
    show(tab);
    tap(currentCourse);
    auto stack = std::dynamic_pointer_cast<ui::UINavigationController>(tab->presentedViewController());
    ASSERT_TRUE(stack);
    auto screen = std::dynamic_pointer_cast<CardSetViewController>(stack->topViewController());
    ASSERT_TRUE(screen);
    // The label used for the tap exists only in these tests; the card keeps the fixture's own
    // document id.
    EXPECT_EQ(screen->contentViewModel()->card().documentId, "c-course");
    // Without expand info the stack is presented full screen; the next test passes the info and
    // gets the custom style.
    EXPECT_EQ(stack->modalPresentationStyle, ui::UIModalPresentationStyle::fullScreen);
}

// Follows one card through the whole round trip, checking four moments: just after the tap, fully
// grown, just after closing, and back on the page.
TEST_F(CardTapTest, ASetCardTappedInPlaceGrowsIntoItsScreenAndTheScreenShrinksBack) {
    const auto opened = openCourseInPlace();
    ASSERT_TRUE(opened.stack);
    ASSERT_TRUE(opened.screen);
    // Binds in the order OpenedInPlace declares its fields, so reordering them there would swap
    // these names.
    const auto& [card, router, stack, screen] = opened;
    EXPECT_EQ(stack->modalPresentationStyle, ui::UIModalPresentationStyle::custom);
    // The stack holds its delegate weakly, so a successful lock also shows that something else
    // keeps it alive during the transition.
    auto transitions =
        std::dynamic_pointer_cast<CardTransitioningDelegate>(stack->transitioningDelegate.lock());
    ASSERT_TRUE(transitions);
    EXPECT_EQ(transitions->cardExpandInfo, card);
    // The card on the page is invisible while its screen stands in for it, and it comes back at
    // the end of the test.
    EXPECT_EQ(card->cardAlpha.get(), 0);
    // Only the cover shows at first, at the card's shape.
    const auto& look = screen->contentViewModel()->cardTransition;
    EXPECT_TRUE(look.isInCardTransition.get());
    EXPECT_DOUBLE_EQ(look.coverAspect.get(), 1.25);
    EXPECT_EQ(look.contentAlpha.get(), 0);
    settle();
    EXPECT_FALSE(look.isInCardTransition.get());
    EXPECT_EQ(look.contentAlpha.get(), 1);
    EXPECT_EQ(look.coverAspect.get(), CardSetCardTransition::restingCoverAspect);
    EXPECT_EQ(stack->view()->layer()->cornerRadius(), 0);

    // Closing runs the same look backwards: the content is gone again and the cover is back at
    // 1.25 before the screen leaves.
    screen->closeMeditationSet();
    time.run(std::chrono::milliseconds(10));
    EXPECT_TRUE(look.isInCardTransition.get());
    EXPECT_EQ(look.contentAlpha.get(), 0);
    EXPECT_DOUBLE_EQ(look.coverAspect.get(), 1.25);
    settle();
    EXPECT_EQ(tab->presentedViewController(), nullptr);
    EXPECT_EQ(card->cardAlpha.get(), 1);
    EXPECT_FALSE(look.isInCardTransition.get());
    EXPECT_EQ(look.contentAlpha.get(), 1);
}

// How strongly the set screen's cover shading shows now: the fade gradient over the cover (the
// one of three stops), through the opacity of everything above it on screen.
double coverShadingShown(const std::shared_ptr<ui::UIView>& screen) {
    // A std::function so that the lambda can call itself. It searches depth first and gives the
    // first gradient that has three colors.
    std::function<const ui::CALayer*(const ui::CALayer&)> shading = [&](const ui::CALayer& layer) {
        if (auto gradient = dynamic_cast<const ui::CAGradientLayer*>(&layer);
            gradient && gradient->colors().size() == 3)
            return &layer;
        for (const auto& sublayer : layer.sublayers())
            if (auto found = shading(*sublayer)) return found;
        // The cast keeps every return the same type, as the lambda's deduced return type requires.
        return static_cast<const ui::CALayer*>(nullptr);
    };
    double shown = 1;
    // Multiplies opacities from the shading up to, but not including, the screen's own layer: a
    // shading at 1 inside layers at 0.5 and 0.5 shows at 0.25. The presentation layer is preferred
    // because it carries the value in mid-animation, while the model layer already holds the final
    // one.
    for (auto layer = shading(*screen->layer()); layer && layer != screen->layer().get();
         layer = layer->superlayer().get())
        shown *= layer->presentation() ? layer->presentation()->opacity() : layer->opacity();
    // With no shading found the loop never runs and the product would still be 1, so that case is
    // turned into 0.
    return shading(*screen->layer()) ? shown : 0;
}

TEST_F(CardTapTest, TheCoversShadingFadesInWithTheSetScreensContent) {
    const auto opened = openCourseInPlace();
    ASSERT_TRUE(opened.screen);
    const auto& screen = opened.screen;
    EXPECT_EQ(coverShadingShown(screen->view()), 0) << "only the cover shows at first";
    bool partly = false;
    // Stops when the transition ends, and after 120 steps of 8 ms, or 960 ms, at the latest, so a
    // transition that never ends cannot hang the test.
    for (int frame = 0; frame < 120 && screen->contentViewModel()->cardTransition.isInCardTransition.get();
         ++frame) {
        time.run(std::chrono::milliseconds(8));
        const double shown = coverShadingShown(screen->view());
        // Stays true once a single frame is clearly between hidden and shown. A jump straight from
        // 0 to 1 would never set it.
        partly = partly || (shown > 0.1 && shown < 0.9);
    }
    EXPECT_TRUE(partly) << "it fades in rather than showing whole at once";
    settle();
    // Also proves that the shading exists, since the 0 expected at the start would hold without
    // one too.
    EXPECT_DOUBLE_EQ(coverShadingShown(screen->view()), 1);
}

TEST_F(CardTapTest, ANarratorOfASetOpensTheNarratorsPageWhichClosesBackToTheSet) {
    show(tab);
    tap(currentCourse);
    auto stack = std::dynamic_pointer_cast<ui::UINavigationController>(tab->presentedViewController());
    ASSERT_TRUE(stack);
    auto screen = std::dynamic_pointer_cast<CardSetViewController>(stack->topViewController());
    ASSERT_TRUE(screen);
    // Made by hand rather than taken from the course, so the test does not depend on who narrates
    // the fixture.
    AppDomain::Person narrator;
    narrator.documentId = "p-anna";
    narrator.name = "Anna";
    screen->contentViewModel()->openNarrator(narrator);
    settle();
    // The page is presented by the set's stack, so closing it uncovers the set while the tab still
    // presents that stack.
    auto page = std::dynamic_pointer_cast<ui::UINavigationController>(stack->presentedViewController());
    ASSERT_TRUE(page);
    auto narratorScreen = std::dynamic_pointer_cast<DictorInfoViewController>(page->topViewController());
    ASSERT_TRUE(narratorScreen);
    narratorScreen->closeButtonAction();
    settle();
    EXPECT_FALSE(stack->presentedViewController());
    EXPECT_EQ(tab->presentedViewController(), stack) << "the set stays open";
}

TEST_F(CardTapTest, AnArticleCardOpensTheReaderFullScreen) {
    show(tab);
    tap("c-article");
    auto stack = std::dynamic_pointer_cast<ui::UINavigationController>(tab->presentedViewController());
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->modalPresentationStyle, ui::UIModalPresentationStyle::fullScreen);
    // The reader is a hosted view, so the cast to this exact hosting controller is what tells it
    // from other screens.
    EXPECT_TRUE(
        std::dynamic_pointer_cast<ZovaHostingController<ArticleReaderView>>(stack->topViewController()));
}

TEST_F(CardTapTest, AnEntryOfASoundSetPlaysOverTheSetScreen) {
    show(tab);
    // The plain fixture id, unlike olderSoundSet, leads to the card set screen.
    tap("c-soundset");
    auto stack = std::dynamic_pointer_cast<ui::UINavigationController>(tab->presentedViewController());
    ASSERT_TRUE(stack);
    auto screen = std::dynamic_pointer_cast<CardSetViewController>(stack->topViewController());
    ASSERT_TRUE(screen);
    const auto& model = screen->contentViewModel();
    // Has to stop the test when the set is empty, because the next line takes its first item.
    ASSERT_FALSE(model->setItems().empty());
    model->play(model->setItems()[0], 0, true);
    settle();
    auto player = std::dynamic_pointer_cast<ui::UINavigationController>(stack->presentedViewController());
    ASSERT_TRUE(player);
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayerViewController>(player->topViewController()));
}

TEST_F(CardTapTest, ASetOfTheOlderModelGrowsIntoTheMeditationSetScreenAndPlaysARow) {
    show(tab);
    // Repeats the steps of openCourseInPlace because that helper taps the current course and looks
    // for a CardSetViewController.
    auto card = CardExpandInfo::make();
    card->cardFrameInWindow.set({20, 300, 160, 200});
    // Kept in a local until the test ends, so the router is still there for the transition and for
    // playing the row.
    const auto router = tapInPlace(olderSoundSet, card);
    time.run(std::chrono::milliseconds(10));
    auto stack = std::dynamic_pointer_cast<ui::UINavigationController>(tab->presentedViewController());
    ASSERT_TRUE(stack);
    auto screen = std::dynamic_pointer_cast<MeditationSetViewController>(stack->topViewController());
    ASSERT_TRUE(screen);
    EXPECT_EQ(stack->modalPresentationStyle, ui::UIModalPresentationStyle::custom);
    // Only the cover shows at first, at the card's shape.
    EXPECT_DOUBLE_EQ(screen->cardAspect(), 1.25);
    // The meditation set screen hides its collection view during the growing, where the card set
    // screen uses a content alpha.
    EXPECT_EQ(screen->collectionView()->alpha(), 0);
    settle();
    EXPECT_EQ(screen->cardAspect(), 1);
    EXPECT_EQ(screen->collectionView()->alpha(), 1);
    // The cover's own controller answers through the engine; the stack keeps the card's delegate.
    EXPECT_TRUE(hero(*screen->headerViewController()).isEnabled());
    EXPECT_TRUE(std::dynamic_pointer_cast<CardTransitioningDelegate>(stack->transitioningDelegate.lock()));

    const auto& sections = screen->presenter()->dataSections();
    // Looks the track list up by kind, so the test does not rely on how many sections come before
    // it.
    const auto list = std::find_if(sections.begin(), sections.end(), [](const auto& section) {
        return section.kind == MeditationSetSectionData::Kind::setList;
    });
    ASSERT_NE(list, sections.end());
    // Null when the first entry is not a session, so the assertion guards the reads after it.
    const auto* row = list->items.front().session();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->availabilityStatus, MeditationAvailability::available);
    // The item comes first and the section second: the first row of the list, with the section's
    // index taken as its distance from the start. A list in third place gives 2.
    screen->presenter()->didSelectItem(foundation::IndexPath(0, list - sections.begin()), true);
    settle();
    auto player = std::dynamic_pointer_cast<ui::UINavigationController>(stack->presentedViewController());
    ASSERT_TRUE(player) << "the first track plays over the set";
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayerViewController>(player->topViewController()));
}

}  // namespace
}  // namespace zova
