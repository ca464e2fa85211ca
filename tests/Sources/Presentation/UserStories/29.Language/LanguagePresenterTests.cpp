// The language screen: the cards in their order, named in themselves and in the app's
// language, and the switch that goes through the language updater and rebuilds the cards.
#include <gtest/gtest.h>

#include "Presentation/UserStories/29.Language/Presenter/LanguagePresenter.hpp"
#include "foundation/RunLoop.hpp"
#include "testsupport/ManualTime.hpp"

namespace {

using namespace zova;

// Does the whole switch within setLanguage: it stores the language, tells the delegates and then
// runs the completion. current must point at a language before the first call. Delegates are held
// weakly, so one that has gone is skipped.
struct Updater final : ILanguageUpdater {
    std::vector<std::weak_ptr<LanguageUpdaterDelegate>> delegates;
    std::vector<Language> requests;
    Language* current = nullptr;
    void addDelegate(const std::shared_ptr<LanguageUpdaterDelegate>& delegate) override {
        delegates.push_back(delegate);
    }
    void setLanguage(Language language, bool, std::function<void()> completion) override {
        requests.push_back(language);
        *current = language;
        // The language is written before this loop, so a delegate that reads it while being told
        // already sees the new one.
        for (const auto& delegate : delegates)
            if (auto live = delegate.lock()) live->languageDidUpdate();
        if (completion) completion();
    }
};

struct View final : ILanguageView {
    std::vector<std::vector<LanguageItem>> shown;
    int titles = 0;
    void show(const std::vector<LanguageItem>& items) override { shown.push_back(items); }
    void languageDidChange() override { ++titles; }
};

std::vector<std::string> titles(const std::vector<LanguageItem>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.title);
    return names;
}

TEST(LanguageItems, EnglishFirstThenByOwnName) {
    const auto items = makeLanguageItems(Language::english);
    // English leads and the rest follow by their own names. The Portuguese title keeps the space
    // that stood before its region, so the expected text ends in one.
    EXPECT_EQ(titles(items),
              (std::vector<std::string>{"English", "Deutsch", "Español", "Français", "Italiano", "Nederlands",
                                        "Português ", "Русский", "日本語"}));
    EXPECT_EQ(items[0].subtitle, "English");
    EXPECT_TRUE(items[0].isSelected);
    EXPECT_EQ(std::ranges::count_if(items, [](const LanguageItem& item) { return item.isSelected; }), 1);
    // The region is missing from the title but stays in the identifier, which is what tells the
    // variant apart.
    EXPECT_EQ(items[6].identifier, "pt-BR");
}

TEST(LanguageItems, SubtitlesAreInTheAppLanguageWithoutTheRegion) {
    const auto items = makeLanguageItems(Language::japanese);
    const auto portuguese = std::ranges::find(items, std::string("pt-BR"), &LanguageItem::identifier);
    ASSERT_NE(portuguese, items.end());
    // Japanese text may put a region in full-width brackets, so both the full-width and the plain
    // opening bracket are ruled out.
    EXPECT_EQ(portuguese->subtitle.find("\uFF08"), std::string::npos);
    EXPECT_EQ(portuguese->subtitle.find('('), std::string::npos);
    EXPECT_FALSE(portuguese->subtitle.empty());
    // Japanese is last in the list, so the selected card is the last one.
    EXPECT_TRUE(items.back().isSelected);
}

// The language lives here and is shared: the updater writes it through a pointer and the presenter
// reads it through a lambda on each call. Both refer to this object, so it must not be copied or
// moved.
struct Fixture {
    testsupport::ManualTime time;
    Language current = Language::english;
    std::shared_ptr<Updater> updater = std::make_shared<Updater>();
    std::shared_ptr<View> view = std::make_shared<View>();
    std::shared_ptr<LanguagePresenter> presenter;
    Fixture() {
        updater->current = &current;
        presenter = LanguagePresenter::make({updater, [this] { return current; }, {}});
        presenter->view = view;
    }
    // Runs the main loop until the view has been shown this many times in total, not this many
    // times more. That is why the switch test waits for 1 and then for 2.
    void settle(std::size_t shows) {
        foundation::RunLoop::main().runUntil([&] { return view->shown.size() >= shows; });
    }
};

TEST(LanguagePresenter, SwitchingRebuildsTheCardsInTheNewLanguage) {
    Fixture fixture;
    fixture.presenter->viewDidLoad();
    fixture.settle(1);
    ASSERT_EQ(fixture.view->shown.size(), 1u);
    // The card is found by identifier and turned into an index, because didSelectItem takes a
    // position.
    const auto german =
        std::ranges::find(fixture.presenter->items(), std::string("de"), &LanguageItem::identifier) -
        fixture.presenter->items().begin();
    fixture.presenter->didSelectItem(static_cast<std::size_t>(german));
    EXPECT_EQ(fixture.updater->requests, std::vector<Language>{Language::german});
    // The updater has already told the presenter, so the state and the title change are visible at
    // once, while the rebuilt cards arrive only after the loop has run.
    EXPECT_EQ(fixture.presenter->state(), LanguagePresenter::State::update);
    EXPECT_EQ(fixture.view->titles, 1);
    fixture.settle(2);
    const auto& rebuilt = fixture.view->shown.back();
    // The old index is still right, because the order follows each language's own name and not the
    // app's language.
    EXPECT_TRUE(rebuilt[static_cast<std::size_t>(german)].isSelected);
    // The first card is still English, but its subtitle is now the German word for it.
    EXPECT_EQ(rebuilt[0].subtitle, "Englisch");
}

TEST(LanguagePresenter, TheCurrentLanguageOrAnUnknownIndexChangesNothing) {
    Fixture fixture;
    fixture.presenter->viewDidLoad();
    fixture.settle(1);
    // Index 0 is English, the current language, and 99 lies beyond the nine cards; neither may
    // reach the updater or show the cards again.
    fixture.presenter->didSelectItem(0);
    fixture.presenter->didSelectItem(99);
    EXPECT_TRUE(fixture.updater->requests.empty());
    EXPECT_EQ(fixture.view->shown.size(), 1u);
}

}  // namespace
