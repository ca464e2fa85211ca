// The new-content carousel and its popup: which cards it offers, its buttons, the answers it
// reports and when the caller hears of a chosen card.
#include <gtest/gtest.h>

#include "CatalogueFixture.hpp"
#include "Presentation/SharedElements/Popup/PopupViewController.hpp"
#include "Presentation/UserStories/8.Main/Controller/NewContentInteraction.hpp"
#include "Presentation/UserStories/8.Main/Views/NewContentCollectionView.hpp"
#include "ShellTestSupport.hpp"

using namespace zova;
using namespace zova::catalogue;

namespace {

// The card's type stays session whatever content is set, so a card can be a session by type and a
// bedtime story by content. The tests use this to show that the content decides.
Card withContent(std::string id, std::optional<Content> content) {
    auto made = card(std::move(id), CardType::session);
    made.content = std::move(content);
    return made;
}

TEST(NewContentCarousel, TheOpenButtonFollowsTheCurrentCard) {
    Stores stores;
    // Two cards, so the valid indexes are 0 for the session and 1 for the course.
    auto model = NewContentCollectionViewModel::make(
        stores.newContent, {withContent("s", Content::session({})), course("c", {})}, {}, {});
    NewContentCollectionView view{model};
    EXPECT_EQ(view.currentCard()->documentId, "s") << "the first card before any scrolling";
    EXPECT_TRUE(view.openButtonImage()) << "a single session plays at once";
    view.currentIndex.set(1);
    EXPECT_FALSE(view.openButtonImage()) << "a course opens as a set";
    // One past the last card: the view must answer with no card instead of reading beyond the
    // list.
    view.currentIndex.set(2);
    EXPECT_FALSE(view.currentCard());
    view.currentIndex.set(std::nullopt);
    EXPECT_FALSE(view.openButtonImage());
    // The index is empty at this point, so there is no card to open and the call only has to
    // return.
    view.openCurrentCard();

    // Index 1 is the course "c". 5 and -1 lie outside the two cards and are ignored, so the store
    // ends with a single entry.
    model->markPresented(1);
    model->markPresented(5);
    model->markPresented(-1);
    EXPECT_EQ(stores.newContent->presentedMaterialDocumentIds(), (std::map<std::string, bool>{{"c", true}}));
    EXPECT_DOUBLE_EQ(NewContentCollectionView::itemWidth(390, 24), 161.5);
    // The row is capped at 420 points and loses the 80-point margin on both sides: 420 - 160 =
    // 260. Half of the 820-point screen would be 410.
    EXPECT_DOUBLE_EQ(NewContentCollectionView::itemWidth(820, 80), 260)
        << "a tablet's card fits the popup's 420-point row inside its margins, not half the screen";
}

struct PopupFixture : shelltest::AppFixture {
    Stores stores;
    std::shared_ptr<ui::UIViewController> root = std::make_shared<ui::UIViewController>();
    std::vector<std::string> events;
    std::vector<std::string> opened;
    int notNows = 0;
    std::shared_ptr<NewContentInteraction> interaction;

    PopupFixture() {
        stores.content->apply(
            {{},
             {withContent("story", Content::bedtimeStory({})),
              withContent("article", Content::article(Article{})), withContent("plain", std::nullopt)},
             {},
             {}});
        // Of the three cards in the content store only these two are marked as new; "plain" has no
        // content and is left out.
        stores.newContent->setNewMaterialDocumentIds({"story", "article"});
        show(root);
        // The first two closures report events, the last two are the caller's answers for a chosen
        // card and for "not now". All write into the fixture, which must outlive the interaction's
        // use of them.
        interaction = NewContentInteraction::make(
            {stores.newContent, stores.content, [this] { events.push_back("shown"); },
             [this](const std::string& answer) { events.push_back("answer " + answer); }},
            [this](const Card& card) { opened.push_back(card.documentId); }, [this] { ++notNows; });
    }
};

TEST(NewContentPopup, AChosenCardReachesTheCallerAfterThePopupHasGone) {
    PopupFixture fixture;
    fixture.interaction->show(fixture.root);
    fixture.settle();
    auto popup = fixture.interaction->popup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(fixture.root->presentedViewController(), popup);
    EXPECT_EQ(popup->modalPresentationStyle, ui::UIModalPresentationStyle::overFullScreen);
    EXPECT_EQ(fixture.events, std::vector<std::string>{"shown"});
    // The event name comes from the bedtime-story content, while the caller gets the card itself,
    // and only once the popup is dismissed.
    fixture.interaction->openCard(withContent("story", Content::bedtimeStory({})));
    EXPECT_TRUE(fixture.opened.empty()) << "not before the dismissal ends";
    fixture.settle();
    fixture.settle();
    EXPECT_EQ(fixture.opened, std::vector<std::string>{"story"});
    EXPECT_EQ(fixture.events, (std::vector<std::string>{"shown", "answer sleep_story_content_id"}));
    // The first answer has released the caller's closures, so notNows stays 0. The reporting
    // closure is kept apart from them and still fires.
    fixture.interaction->notNow();
    EXPECT_EQ(fixture.notNows, 0) << "answered once: the closures are gone";
    EXPECT_EQ(fixture.events.back(), "answer notNow") << "a second answer still reports";
}

TEST(NewContentPopup, NotNowAnswersAtOnceAndAGonePopupTellsNobody) {
    PopupFixture fixture;
    fixture.interaction->show(fixture.root);
    fixture.settle();
    // There is no settle before the checks: unlike a chosen card, this answer does not wait for
    // the dismissal.
    fixture.interaction->notNow();
    EXPECT_EQ(fixture.notNows, 1);
    EXPECT_EQ(fixture.events, (std::vector<std::string>{"shown", "answer notNow"}));

    PopupFixture unshown;
    // Without a controller to present on, "shown" is still reported, but nothing keeps the popup.
    unshown.interaction->show(nullptr);
    EXPECT_EQ(unshown.events, std::vector<std::string>{"shown"}) << "reported even without a screen";
    unshown.settle();
    EXPECT_FALSE(unshown.interaction->popup()) << "never shown, so released";
    // With the popup gone, choosing a card neither calls the caller nor reports an answer, so
    // "shown" remains the only event.
    unshown.interaction->openCard(card("story", CardType::bedtimeStory));
    unshown.settle();
    EXPECT_TRUE(unshown.opened.empty());
    EXPECT_EQ(unshown.events.size(), 1u);
}

TEST(NewContentPopup, TheAnswerNamesTheKindOfTheChosenContent) {
    // Several kinds share one identifier: courses, sessions and breathing count as meditation, and
    // sounds and sound sets as music. An article or a card without content gives an empty string.
    const std::vector<std::pair<std::optional<Content>, std::string>> cases{
        {Content::course({}), "meditation_set_content_id"},
        {Content::session({}), "meditation_set_content_id"},
        {Content::breathing(), "meditation_set_content_id"},
        {Content::bedtimeStory({}), "sleep_story_content_id"},
        {Content::soundSet({}), "music_album_content_id"},
        {Content::sound(Sound{}), "music_album_content_id"},
        {Content::article(Article{}), ""},
        {std::nullopt, ""},
    };
    for (const auto& [content, answer] : cases)
        EXPECT_EQ(NewContentInteraction::answer(withContent("x", content)), answer);
}

}  // namespace
