/*
 * Declares the walkthrough screen, which stands between the collection view and the presenter. The
 * presenter commands it through the IWalkthroughView overrides, while the collection view and the
 * presentation controller call its data source and delegate overrides. Both directions meet in the
 * presenter's items and in currentPage_, which follows the scroll position and isn't set by
 * commands.
 */
#pragma once

#include <memory>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/ContainerCells/CollectionViewContainerCellBase.hpp"
#include "Presentation/SharedElements/Layouts/CollectionViewPeekingBehavior.hpp"
#include "Presentation/SharedElements/PageControls/PageControlHardtack.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/UserStories/19.Walkthrough/Presenter/WalkthroughPresenter.hpp"
#include "Presentation/UserStories/19.Walkthrough/Views/ContentDescriptionView.hpp"
#include "ui/UIAdaptivePresentationControllerDelegate.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewDataSource.hpp"
#include "ui/UICollectionViewDelegate.hpp"

namespace zova {

// Affects only the style chosen on adaptation: onboarding is full screen on every device, default_
// leaves it to the device and the walkthrough kind.
enum class WalkthroughPresentation { default_, onboarding };

// A walkthrough: full-width illustrated pages swiped horizontally one at a time, a page
// indicator and the continue button below them, and for some kinds a close button. Reports to
// its presenter.
class WalkthroughViewController : public ZovaStyledViewController,
                                  public IWalkthroughView,
                                  public ui::UICollectionViewDataSource,
                                  public ui::UICollectionViewDelegate,
                                  public ui::UIAdaptivePresentationControllerDelegate {
public:
    using PageCell = CollectionViewContainerCellBase<ContentDescriptionView>;

    // Distance of the continue button from both sides of the screen; the wider value keeps it from
    // stretching across a tablet.
    static constexpr ui::CGFloat phoneButtonInset = 24;
    static constexpr ui::CGFloat padButtonInset = 124;
    // Measured from the bottom edge of the screen, safe area included; buildViews() subtracts the
    // safe area before using it.
    static constexpr ui::CGFloat phoneBottomInset = 48;
    static constexpr ui::CGFloat padBottomInset = 80;
    // Used twice: between the indicator and the button, and between the pages and the indicator.
    static constexpr ui::CGFloat pageControlGap = 32;
    // Twice the indicator radius of 3 set in buildViews(), so the two should change together.
    static constexpr ui::CGFloat pageControlHeight = 6;

    // Creates the object under a shared_ptr, which viewDidLoad() needs for shared_from_this().
    static std::shared_ptr<WalkthroughViewController> make(std::shared_ptr<WalkthroughPresenter> presenter,
                                                           WalkthroughPresentation presentation);
    WalkthroughViewController(std::shared_ptr<WalkthroughPresenter> presenter,
                              WalkthroughPresentation presentation);

    void viewDidLoad() override;

    // This and the next three commands need the view to be loaded.
    void showCloseItem(CloseItem item) override;
    void showPageControl(int pages) override;
    void reloadPages() override;
    void setContinueTitle(const std::string& title, bool animated) override;
    void scrollToPage(int page, bool animated) override;
    void dismissScreen(std::function<void()> completion) override;

    std::ptrdiff_t numberOfItemsInSection(ui::UICollectionView& collectionView,
                                          std::ptrdiff_t section) override;
    std::shared_ptr<ui::UICollectionViewCell> cellForItemAt(ui::UICollectionView& collectionView,
                                                            const foundation::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::UIScrollView& scrollView) override;
    void scrollViewWillEndDragging(ui::UIScrollView& scrollView, ui::CGPoint velocity,
                                   ui::CGPoint& targetContentOffset) override;
    ui::UIModalPresentationStyle adaptivePresentationStyle(ui::UIPresentationController& controller,
                                                           const ui::UITraitCollection& traits) override;
    void presentationControllerDidDismiss(ui::UIPresentationController& controller) override;

    // Public entry points for the two button actions; they do the same as a tap.
    void continueTapped();
    void closeButtonAction();

    const std::shared_ptr<WalkthroughPresenter>& presenter() const { return presenter_; }
    // This and the other view getters return null before viewDidLoad(); closeButton() also does so
    // while no close item is shown.
    const std::shared_ptr<ui::UICollectionView>& pagesView() const { return pagesView_; }
    const std::shared_ptr<BottomButton>& continueButton() const { return continueButton_; }
    const std::shared_ptr<PageControlHardtack>& pageControl() const { return pageControl_; }
    const std::shared_ptr<ui::UIView>& closeButton() const { return closeButton_; }
    int currentPage() const { return currentPage_; }

private:
    void buildViews();
    void buildPages();

    // Owned here, while the presenter refers back weakly, so the two don't keep each other alive.
    std::shared_ptr<WalkthroughPresenter> presenter_;
    WalkthroughPresentation presentation_;
    // Both drag handling and scrollToPage() go through this object, so it must be created together
    // with pagesView_.
    std::shared_ptr<CollectionViewPeekingBehavior> pagesBehavior_;
    std::shared_ptr<ui::UICollectionView> pagesView_;
    std::shared_ptr<PageControlHardtack> pageControl_;
    std::shared_ptr<BottomButton> continueButton_;
    // Typed as a plain view because the factory's button may or may not be a UIButton;
    // showCloseItem() tests for that.
    std::shared_ptr<ui::UIView> closeButton_;
    // Starts at the first page, so opening the screen reports no page change.
    int currentPage_ = 0;
};

}  // namespace zova
