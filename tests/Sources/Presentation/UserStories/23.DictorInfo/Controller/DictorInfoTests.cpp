/*
 * Checks the narrator page from the presenter's input to the card on screen and back out to the
 * delegate. Narrators go in through the presenter, before or after the page has loaded, and the
 * card shows the latest one. Closing, by the presenter or the button, hands the current narrator
 * to the delegate, or none if there was none. The second test lays the page out at a fixed size to
 * check centring and scrolling.
 */
#include <gtest/gtest.h>

#include "Presentation/UserStories/23.DictorInfo/Controller/DictorInfoViewController.hpp"

namespace zova {
namespace {

AppDomain::Person narrator(const std::string& name, std::optional<std::string> description) {
    AppDomain::Person person;
    person.documentId = "doc-" + name;
    person.name = name;
    person.description = std::move(description);
    return person;
}

// Stores optionals, so a close that reports nobody can be told from no close at all.
struct RecordingDelegate : IDictorInfoPresenterDelegate {
    std::vector<std::optional<AppDomain::Person>> closed;
    void dictorInfoDidClose(const std::optional<AppDomain::Person>& dictor) override {
        closed.push_back(dictor);
    }
};

TEST(DictorInfo, TheLastNarratorGivenBeforeLoadingIsShownAndCloseReportsIt) {
    auto delegate = std::make_shared<RecordingDelegate>();
    auto module = DictorInfoViewController::make(delegate);
    module.presenter->close();
    ASSERT_EQ(delegate->closed.size(), 1u);
    EXPECT_EQ(delegate->closed[0], std::nullopt) << "closing before any narrator reports none";

    module.presenter->update(narrator("Anna", "Reads slowly."));
    // Nothing is on screen yet, so the presenter has to hold on to the narrator, and the second
    // replaces the first.
    module.presenter->update(narrator("Ben", "Reads warmly."));
    (void)module.screen->view();  // loads the page
    // The card is fetched only after the page has loaded; the same reference is then used to see
    // later updates.
    const auto& card = *module.screen->dictorInfoView();
    EXPECT_EQ(card.titleLabel()->attributedText().string(), "Ben");
    EXPECT_EQ(card.mode(), DictorInfoView::Mode::full);
    EXPECT_FALSE(module.screen->scrollView()->showsVerticalScrollIndicator);
    EXPECT_TRUE(module.screen->scrollView()->alwaysBounceVertical);

    // A narrator without a description keeps the text shown before.
    module.presenter->update(narrator("Cleo", std::nullopt));
    EXPECT_EQ(card.titleLabel()->attributedText().string(), "Cleo");
    EXPECT_EQ(card.descriptionLabel()->attributedText().string(), "Reads warmly.");

    // The button leads to the same delegate call as the presenter's close, now with the narrator
    // given last.
    module.screen->closeButtonAction();
    ASSERT_EQ(delegate->closed.size(), 2u);
    EXPECT_EQ(delegate->closed[1]->name, "Cleo");

    auto orphan = DictorInfoViewController::make({});
    orphan.presenter->close();  // no delegate: nothing happens
}

TEST(DictorInfo, AShortCardIsCentredAndALongOneMakesThePageScroll) {
    auto module = DictorInfoViewController::make({});
    module.screen->view()->setFrame({0, 0, 390, 700});
    module.presenter->update(narrator("Anna", "Short."));
    module.screen->view()->layoutIfNeeded();
    const auto& card = *module.screen->dictorInfoView();
    // The page is 700 high, so a centred card has its middle at 350.
    EXPECT_NEAR(card.frame().midY(), 350, 1);
    // A short card must not shrink the content below the page's height.
    EXPECT_EQ(module.screen->scrollView()->contentSize().height, 700);

    std::string longText;
    for (int line = 0; line < 60; ++line) longText += "A long life of reading stories aloud. ";
    module.presenter->update(narrator("Anna", longText));
    // Marks the page as needing layout, so the next call really lays it out with the new text.
    module.screen->view()->setNeedsLayout();
    module.screen->view()->layoutIfNeeded();
    EXPECT_GT(module.screen->scrollView()->contentSize().height, 700);
    // Centring a card taller than the page would push its top out of reach: at 900 high it would
    // start at (700 - 900) / 2 = -100. It has to start at 0 instead.
    EXPECT_EQ(card.frame().minY(), 0);
}

}  // namespace
}  // namespace zova
