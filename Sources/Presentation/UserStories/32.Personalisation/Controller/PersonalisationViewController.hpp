/*
 * Joins three roles in one controller: a page of the onboarding, the view its presenter commands,
 * and the source of cards and sizes for the waterfall. The onboarding's pageDidAppear() sets the
 * presenter going, which then drives caption, bar and cards through the IPersonalisationView
 * calls. Those calls expect the view to be loaded, since the subviews are made in viewDidLoad().
 * Two flags steer the drift of the cards.
 */
#pragma once

#include <memory>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/ContainerCells/CollectionViewContainerCellBase.hpp"
#include "Presentation/SharedElements/Layouts/CollectionViewWaterfallLayout.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Gradients/GradientView.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingControllable.hpp"
#include "Presentation/UserStories/32.Personalisation/Presenter/PersonalisationPresenter.hpp"
#include "Presentation/UserStories/32.Personalisation/Views/ImageContainerView.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewDataSource.hpp"
#include "ui/UICollectionViewDelegate.hpp"
#include "ui/UILabel.hpp"

namespace zova {

// The personalisation page: a two-column waterfall of picture cards drifting slowly upward
// behind two gradients, a large title above the progress view whose caption and bar the
// presenter drives.
class PersonalisationViewController : public ZovaStyledViewController,
                                      public IPersonalisationView,
                                      public OnboardingControllable,
                                      public ui::UICollectionViewDataSource,
                                      public ui::UICollectionViewDelegate,
                                      public CollectionViewWaterfallLayoutDelegate {
public:
    using CardCell = CollectionViewContainerCellBase<ImageContainerView>;

    // Serves both as the gap between the columns and as the gap between cards in a column;
    // cardSize() subtracts it once, which fits two columns.
    static constexpr ui::CGFloat columnSpacing = 24;
    // Width divided by height, so cards are taller than wide.
    static constexpr ui::CGFloat cardAspect = 0.65;
    // One step per movementStepDuration, 2.5 / 0.25 = 10 points a second. Change the two together
    // to keep the speed.
    static constexpr ui::CGFloat movementStep = 2.5;
    static constexpr double movementStepDuration = 0.25;
    // Time for one view to fade; the whole appearance lasts longer because the views start one
    // after another.
    static constexpr double fadeInDuration = 0.7;
    static constexpr double fadeOutDuration = 0.3;
    static constexpr double captionFade = 0.15;

    static std::shared_ptr<PersonalisationViewController> make(
        std::shared_ptr<PersonalisationPresenter> presenter);
    // Prefer make(): the waterfall set-up and the deferred blocks need a shared pointer to own the
    // controller.
    explicit PersonalisationViewController(std::shared_ptr<PersonalisationPresenter> presenter);

    // The card size: (W − 2·inset − 24) / 2 wide, h = w / 0.65.
    static ui::CGSize cardSize(ui::CGFloat screenWidth, bool isPad);

    void viewDidLoad() override;
    // Starts the presenter's run, and not viewDidLoad(), so a page loaded ahead of time does not
    // begin before it is shown.
    void pageDidAppear() override;

    void setProgressTitle(const std::string& title) override;
    // The completion is bound to the time, duration plus delay, and not to the end of the
    // animation.
    void animateProgress(float progress, double duration, double delay,
                         std::function<void()> completion) override;
    void reloadCards() override;
    // Harmless to call again while the cards are moving or after they were stopped: it then
    // returns without effect.
    void startCardsMovement() override;
    void animateAppearance(std::function<void()> completion) override;
    void animateDisappearance(std::function<void()> completion) override;
    void continueProgress(double after, double duration, double delay, float progress,
                          std::function<void()> completion) override;
    // A step already running finishes, and the next one does not start. Passing false lifts the
    // ban but sets nothing in motion; startCardsMovement() has to be called again.
    void setCardsMovementForbidden(bool forbidden) override { cardsMovementForbidden_ = forbidden; }

    // The waterfall's cards: the presenter's sections, an item's size by its kind.
    std::ptrdiff_t numberOfSections(ui::UICollectionView& collectionView) override;
    // Zero for a section the presenter does not have.
    std::ptrdiff_t numberOfItemsInSection(ui::UICollectionView& collectionView,
                                          std::ptrdiff_t section) override;
    std::shared_ptr<ui::UICollectionViewCell> cellForItemAt(ui::UICollectionView& collectionView,
                                                            const foundation::IndexPath& indexPath) override;
    ui::CGSize sizeForItemAt(ui::UICollectionView& collectionView, CollectionViewWaterfallLayout& layout,
                             const foundation::IndexPath& indexPath) override;

    const std::shared_ptr<PersonalisationPresenter>& presenter() const { return presenter_; }
    // Null until the view is loaded, like the title and the waterfall below.
    const std::shared_ptr<BottomButton>& personalisationView() const { return personalisationView_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UICollectionView>& waterfallView() const { return waterfallView_; }
    bool cardsMovementForbidden() const { return cardsMovementForbidden_; }
    bool cardsMovementInProgress() const { return cardsMovementInProgress_; }
    // The last target given to animateProgress(), not the bar's position at this moment; 0 before
    // the first call.
    float progress() const { return progress_; }

private:
    std::weak_ptr<PersonalisationViewController> weakSelf();
    void buildViews();
    void buildWaterfall();
    // Null when the path matches no card; valid until the presenter's sections change.
    const PersonalisationDataSourceFactory::FeedItem* item(const foundation::IndexPath& indexPath) const;
    // The entries pair a view with its delay in seconds, and the one that ends last belongs at the
    // end of the list.
    void fade(const std::vector<std::pair<std::shared_ptr<ui::UIView>, double>>& delays, ui::CGFloat alpha,
              double duration, std::function<void()> completion);

    std::shared_ptr<PersonalisationPresenter> presenter_;
    std::shared_ptr<GradientView> backgroundGradientView_;
    // Shared with the collection view, which is created with it.
    std::shared_ptr<CollectionViewWaterfallLayout> waterfallLayout_;
    std::shared_ptr<ui::UICollectionView> waterfallView_;
    std::shared_ptr<GradientView> textGradientView_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<BottomButton> personalisationView_;
    // True from the start of a step to its regular end; after an interrupted step it stays true
    // and blocks further ones.
    bool cardsMovementInProgress_ = false;
    // Set from outside, or by the movement itself when no room is left for another step.
    bool cardsMovementForbidden_ = false;
    float progress_ = 0;
};

}  // namespace zova
