/*
 * Drives the walkthrough presenter by hand against a fake screen and a fake delegate. The fixture
 * builds a presenter whose callbacks write into its counters and vectors, and each test compares
 * those with what its calls should have caused. Closing is checked for every mix of delegate and
 * dismissal in the table, page changes for the button title and the tracked events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Walkthrough/WalkthroughPresenter.hpp"

namespace zova {
namespace {

using Kind = WalkthroughPresenter::Kind;

// Dismissal completes within the call, so a test can read the results straight after dismiss().
// The button is a real one because its title is checked.
struct FakeWalkthroughView : IWalkthroughView {
    std::shared_ptr<BottomButton> button = BottomButton::make();
    int dismissals = 0;
    std::shared_ptr<BottomButton> continueButton() const override { return button; }
    void dismissWalkthrough(std::function<void()> completion) override {
        ++dismissals;
        if (completion) completion();
    }
};

struct FakeDelegate : WalkthroughPresenter::Delegate {
    std::vector<bool> finished;
    void walkthroughDidFinish(Kind, bool completed) override { finished.push_back(completed); }
};

// The callbacks made below capture `this`, so the fixture must stay where it is and outlive the
// presenter it makes.
struct PresenterFixture {
    std::shared_ptr<FakeWalkthroughView> view = std::make_shared<FakeWalkthroughView>();
    std::shared_ptr<FakeDelegate> delegate = std::make_shared<FakeDelegate>();
    std::vector<std::string> events;
    std::vector<vendors::Properties> properties;
    int completions = 0;

    WalkthroughPresenter make(Kind kind, bool withDelegate, bool manualDismiss) {
        return WalkthroughPresenter({.kind = kind,
                                     .view = view,
                                     .delegate = withDelegate
                                                     ? std::weak_ptr<WalkthroughPresenter::Delegate>(delegate)
                                                     : std::weak_ptr<WalkthroughPresenter::Delegate>(),
                                     .pageCount = 3,
                                     .manualDismiss = manualDismiss,
                                     .completion = [this] { ++completions; },
                                     .track =
                                         [this](std::string_view name, const vendors::Properties& p) {
                                             events.emplace_back(name);
                                             properties.push_back(p);
                                         }});
    }
};

TEST(WalkthroughPresenterTest, ClosesOnceWithOneEventWhoeverRemovesTheScreen) {
    struct Case {
        bool withDelegate;
        bool manualDismiss;
        int dismissals;
        std::size_t delegateCalls;
        int completions;
    };
    // Without a delegate the completion runs; with one, the delegate is told instead and the
    // completion stays at 0. Under manual dismissal the presenter leaves the screen up, so the
    // view counts no dismissals, yet the delegate still hears of the end.
    const Case cases[] = {
        {false, false, 1, 0, 1},
        {true, false, 1, 1, 0},
        {true, true, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withDelegate);
        SCOPED_TRACE(c.manualDismiss);
        PresenterFixture f;
        auto presenter = f.make(Kind::breathing, c.withDelegate, c.manualDismiss);
        presenter.dismiss(false);
        // The second call must change nothing: one event, one delegate call, and the value of the
        // first call, false, stays the reported one.
        presenter.dismiss(true);
        EXPECT_TRUE(presenter.isDismissing());
        EXPECT_EQ(f.events, std::vector<std::string>{"walkthrough_breathing_closed"});
        EXPECT_EQ(f.view->dismissals, c.dismissals);
        EXPECT_EQ(f.delegate->finished.size(), c.delegateCalls);
        // front() needs an element, and the case without a delegate has none.
        if (c.delegateCalls) {
            EXPECT_FALSE(f.delegate->finished.front());
        }
        EXPECT_EQ(f.completions, c.completions);
    }
}

TEST(WalkthroughPresenterTest, PageChangesAreReportedAndTheLastPageSaysStart) {
    PresenterFixture f;
    auto presenter = f.make(Kind::moodTracker, false, false);
    presenter.reportVisibility(true);
    // Pages count from 0 and there are three, so page 2 is the last and turns the title to
    // "Start"; going back restores "Continue".
    presenter.pageChanged(1, 2);
    EXPECT_EQ(f.view->button->titleLabel()->text(), "Start");
    presenter.pageChanged(2, 1);
    EXPECT_EQ(f.view->button->titleLabel()->text(), "Continue");
    EXPECT_EQ(f.events, (std::vector<std::string>{"walkthrough_mood_shown", "walkthrough_mood_page_changed",
                                                  "walkthrough_mood_page_changed"}));
    // Index 0 belongs to the "shown" event, so the first page change is at index 1.
    EXPECT_EQ(f.properties[1].at("from"), vendors::MixpanelType(std::int64_t{1}));
    EXPECT_EQ(f.properties[1].at("to"), vendors::MixpanelType(std::int64_t{2}));
    // Without its screen the presenter still reports.
    f.view.reset();
    // No button is left to update; the event is still added, 3 + 1 = 4.
    presenter.pageChanged(0, 1);
    EXPECT_EQ(f.events.size(), 4u);
}

}  // namespace
}  // namespace zova
