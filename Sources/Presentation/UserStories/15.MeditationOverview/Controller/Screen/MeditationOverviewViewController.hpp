#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Presenter/MeditationOverviewPresenter.hpp"

namespace zova {

// The session overview: its children stacked in a scroll view with clear backgrounds, so the
// player screen shows through around them. The close item closes the player.
class MeditationOverviewViewController final : public ZovaViewController,
                                               public IMeditationOverviewView,
                                               public ScrollStackControllerDelegate {
public:
    MeditationOverviewViewController(std::shared_ptr<MeditationOverviewPresenter> presenter,
                                     ScreenServices services)
        : ZovaViewController(std::move(services)), presenter_(std::move(presenter)) {}

    const std::shared_ptr<MeditationOverviewPresenter>& presenter() const { return presenter_; }
    const std::shared_ptr<ScrollStackViewController>& stackViewController();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // The close item goes on the navigation item the user sees: the parent's while the
    // overview is embedded in another screen, its own otherwise.
    void setupForNavigationController() override;
    void closeButtonAction() { presenter_->close(); }

    void show(const std::vector<std::shared_ptr<ui::UIViewController>>& rows) override;
    void update(const OverviewHeaderModel& headerModel) override;
    void reloadRateSessionRow() override;
    void reloadReminderRow() override;

    // The children in stack order.
    std::vector<std::shared_ptr<ui::UIViewController>> children() const;

    // Row callbacks go to children that listen to them.
    void didScrollStack(ScrollStack&, ui::CGPoint) override {}
    void didShowRow(ScrollStack& stack, ScrollStackRow& row, std::size_t index,
                    ScrollStackRowVisibility visibility) override;
    void didHideRow(ScrollStack& stack, ScrollStackRow& row, std::size_t index,
                    ScrollStackRowVisibility visibility) override;
    void didUpdateStackLayout(ScrollStack&) override {}
    void didChangeStackContentSize(ScrollStack&, ui::CGSize, ui::CGSize) override {}

    // Asked after the overview appears (the system's review prompt, spaced by its service).
    std::function<void()> requestReview;

private:
    std::shared_ptr<MeditationOverviewPresenter> presenter_;
    std::shared_ptr<ScrollStackViewController> stackViewController_;

    template <class Child>
    void reloadFirstRowOf();
};

}  // namespace zova
