/*
 * Declares a screen that answers to three callers. The presenter fills it through the view
 * interface, the chip list reports presses to it as its delegate, and the scroll stack drives it
 * through the animation hooks. It keeps no record of the chosen tags: a chip holds its own ticked
 * state, and the presenter is told of each change.
 */
#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/ComponentsFactory/IComponentsFactory.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackTypes.hpp"
#include "Presentation/SharedElements/Views/Tags/TagListView.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagsPresenter.hpp"
#include "ui/UILabel.hpp"

namespace zova {

// The tag step as a scroll-stack row: a bold title over a wrapping list of outlined chips; a tap
// ticks or unticks a chip and tells the presenter.
class RateTagsViewController final : public ZovaStyledViewController,
                                     public IRateTagsView,
                                     public ScrollStackRowAnimatable,
                                     public TagListViewDelegate {
public:
    // The fixed parts of the row, which add 52 points to the height of the list.
    static constexpr ui::CGFloat titleHeight = 24, listGap = 20, bottomInset = 8;

    RateTagsViewController(std::shared_ptr<RateTagsPresenter> presenter,
                           std::shared_ptr<IComponentsFactory> componentsFactory)
        : presenter_(std::move(presenter)), componentsFactory_(std::move(componentsFactory)) {}

    // Both accessors build their view on the first call, so the presenter's calls find it whether
    // or not it was used before.
    const std::shared_ptr<ui::UILabel>& titleLabel();
    const std::shared_ptr<TagListView>& tagListView();
    const std::shared_ptr<RateTagsPresenter>& presenter() const { return presenter_; }

    void viewDidLoad() override;
    void setTitle(const std::string& title) override;
    void showTags(const std::vector<Chip>& chips, const std::set<std::string>& selected) override;
    // Flips the chip and reports its title with the new state; finding the tag behind the title is
    // the presenter's work.
    void tagPressed(const std::string& title, TagView& tagView, TagListView& sender) override;

    ScrollStackAnimationInfo animationInfo() const override { return {1.05, 0, 0.25, 0.8}; }
    // These hooks belong together: hiding blocks the list's updates in the first and releases them
    // in the last, so a change to one has to be matched in the other.
    void willBeginAnimationTransition(bool toHide) override;
    void animateTransition(bool toHide) override;
    void didEndAnimationTransition(bool toHide) override;

private:
    std::shared_ptr<RateTagsPresenter> presenter_;
    std::shared_ptr<IComponentsFactory> componentsFactory_;
    // Empty until their accessors first run, so code in this class goes through the accessors and
    // not these members.
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<TagListView> tagListView_;
};

// Builds the tag step: its presenter (the delegate held weakly) and its screen.
namespace RateTagsAssembly {
// The title is shown as given, so it must already be localized. The chips follow the order of
// `tags`, and `chosenTags` only decides which of them start ticked.
std::shared_ptr<RateTagsViewController> build(std::weak_ptr<IRateTagsPresenterDelegate> delegate,
                                              std::string title, std::vector<RateSessionTag> tags,
                                              std::set<RateSessionTag> chosenTags);
}

}  // namespace zova
