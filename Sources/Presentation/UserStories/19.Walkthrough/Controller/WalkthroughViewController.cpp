/*
 * Lays out the walkthrough screen and passes its events to the presenter. The presenter owns the
 * page items; this class reads them as the data source of a collection view and keeps only the
 * index of the page in view. A swipe or a programmatic scroll ends up in scrollViewDidScroll(),
 * which moves the indicator and reports a page change, and the presenter may answer with a new
 * button title. The continue and close buttons go to the presenter too, which calls back to scroll
 * on or to dismiss. The views exist only after viewDidLoad(), so the calls that change them must
 * come later.
 */
#include "Presentation/UserStories/19.Walkthrough/Controller/WalkthroughViewController.hpp"

#include <cmath>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Controllers/Interactor.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/ContainerCells/CollectionViewCellRegistration.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIButton.hpp"
#include "ui/UICollectionViewFlowLayout.hpp"
#include "ui/UIImage.hpp"
#include "ui/UITraitCollection.hpp"

namespace zova {

namespace {

// The plain cell of an index past the pages (never asked for in practice).
const std::string emptyCellIdentifier = "WalkthroughEmptyCell";

}  // namespace

std::shared_ptr<WalkthroughViewController> WalkthroughViewController::make(
    std::shared_ptr<WalkthroughPresenter> presenter, WalkthroughPresentation presentation) {
    return std::make_shared<WalkthroughViewController>(std::move(presenter), presentation);
}

// The views aren't built here, because building them needs shared_from_this(), which works only
// once a shared_ptr owns the object.
WalkthroughViewController::WalkthroughViewController(std::shared_ptr<WalkthroughPresenter> presenter,
                                                     WalkthroughPresentation presentation)
    : presenter_(std::move(presenter)), presentation_(presentation) {}

void WalkthroughViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(Palette::screenBackground());
    buildViews();
    // Comes after buildViews(): the presenter answers at once with showPageControl() and
    // reloadPages(), which use the indicator and the pages view without a null check.
    presenter_->viewDidLoad();
}

void WalkthroughViewController::buildViews() {
    const auto& root = view();
    // The button's action gets a weak pointer because the screen itself holds the button; a strong
    // one could close a cycle and keep the screen alive.
    std::weak_ptr<WalkthroughViewController> weak =
        std::static_pointer_cast<WalkthroughViewController>(shared_from_this());
    buildPages();
    pageControl_ = BasePageControl::make<PageControlHardtack>();
    pageControl_->setRadius(3);
    pageControl_->setPadding(14);
    pageControl_->setInactiveTransparency(0.3);
    pageControl_->setTintColor(Palette::accent());
    continueButton_ = BottomButton::make();
    BottomButtonModel model;
    model.text = localized("base_continue");
    model.backgroundColor = Palette::accent();
    continueButton_->configure(model);
    continueButton_->addHighlightingGesture(GestureRecognizerType::button, [weak] {
        if (auto self = weak.lock()) self->continueTapped();
    });
    // Autoresizing constraints are switched off so that they can't conflict with the ones below.
    // The views are added first, since constraints between views need a common ancestor when they
    // are activated.
    for (const auto& item :
         std::vector<std::shared_ptr<ui::UIView>>{pagesView_, pageControl_, continueButton_}) {
        item->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(item);
    }
    const bool pad = KitDevice::isPad();
    const auto side = pad ? padButtonInset : phoneButtonInset;
    // The inset is meant from the bottom edge of the screen, while the constraint starts at the
    // safe area, so the safe area's share is taken off. On a phone with a 34-point inset that
    // gives 48 - 34 = 14 above the safe area, and with no inset the full 48.
    const auto bottom = (pad ? padBottomInset : phoneBottomInset) - bottomSafeAreaInset();
    // The column is pinned from the bottom up: button, indicator, then pages, which take whatever
    // height is left up to the top edge of the root view, not of the safe area.
    ui::NSLayoutConstraint::activate({
        continueButton_->leadingAnchor().constraintEqualTo(root->leadingAnchor(), side),
        continueButton_->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -side),
        continueButton_->bottomAnchor().constraintEqualTo(root->safeAreaLayoutGuide().bottomAnchor(),
                                                          -bottom),
        pageControl_->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        pageControl_->heightAnchor().constraintEqualToConstant(pageControlHeight),
        pageControl_->bottomAnchor().constraintEqualTo(continueButton_->topAnchor(), -pageControlGap),
        pagesView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        pagesView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        pagesView_->topAnchor().constraintEqualTo(root->topAnchor()),
        pagesView_->bottomAnchor().constraintEqualTo(pageControl_->topAnchor(), -pageControlGap),
    });
}

// Whole-width pages, one per swipe, snapping to the next page past a slight flick.
void WalkthroughViewController::buildPages() {
    // With no spacing and no peek a page is as wide as the view, which the page arithmetic in
    // scrollViewDidScroll() relies on.
    pagesBehavior_ = CollectionViewPeekingBehavior::make({.cellSpacing = 0,
                                                          .cellPeekWidth = 0,
                                                          .minimumItemsToScroll = std::nullopt,
                                                          .maximumItemsToScroll = 1,
                                                          .numberOfItemsToShow = 1,
                                                          .velocityThreshold = 0.05});
    pagesView_ = ui::UICollectionView::make({}, ui::UICollectionViewFlowLayout::make());
    configureForPeekingBehavior(*pagesView_, *pagesBehavior_);
    pagesView_->showsHorizontalScrollIndicator = false;
    pagesView_->showsVerticalScrollIndicator = false;
    // Automatic insets would shift the resting offset by the safe area, while
    // scrollViewDidScroll() takes offset 0 as the first page.
    pagesView_->setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::never);
    pagesView_->setBackgroundColor(ui::UIColor::clear());
    registerCellType<PageCell>(*pagesView_);
    pagesView_->registerCell<ui::UICollectionViewCell>(emptyCellIdentifier);
    auto self = std::static_pointer_cast<WalkthroughViewController>(shared_from_this());
    pagesView_->dataSource = std::static_pointer_cast<ui::UICollectionViewDataSource>(self);
    pagesView_->delegate = std::static_pointer_cast<ui::UIScrollViewDelegate>(
        std::static_pointer_cast<ui::UICollectionViewDelegate>(self));
}

// Zero until the presenter's viewDidLoad() has made the items, which is why it calls reloadPages()
// afterwards.
std::ptrdiff_t WalkthroughViewController::numberOfItemsInSection(ui::UICollectionView&, std::ptrdiff_t) {
    return std::ptrdiff_t(presenter_->items().size());
}

std::shared_ptr<ui::UICollectionViewCell> WalkthroughViewController::cellForItemAt(
    ui::UICollectionView& collectionView, const foundation::IndexPath& indexPath) {
    const auto& items = presenter_->items();
    collectionView.alwaysBounceHorizontal = items.size() > 1;
    if (indexPath.item < 0 || std::size_t(indexPath.item) >= items.size())
        return collectionView.dequeueReusableCell(emptyCellIdentifier, indexPath);
    auto cell = dequeueReusableCell<PageCell>(collectionView, indexPath);
    cell->configure(items[std::size_t(indexPath.item)]);
    return cell;
}

// Replaces an earlier close button, so repeated calls leave at most one on screen; none just
// removes it.
void WalkthroughViewController::showCloseItem(CloseItem item) {
    if (closeButton_) closeButton_->removeFromSuperview();
    closeButton_ = nullptr;
    if (item == CloseItem::none) return;
    std::weak_ptr<WalkthroughViewController> weak =
        std::static_pointer_cast<WalkthroughViewController>(shared_from_this());
    closeButton_ = ComponentsFactory::make()->closeButton([weak] {
        if (auto self = weak.lock()) self->closeButtonAction();
    });
    // The glass form comes without a picture: the close mark is the caller's to set.
    if (auto glass = std::dynamic_pointer_cast<ui::UIButton>(closeButton_)) {
        // A picture already in the configuration is kept, and if the named one isn't found the
        // configuration is set without any. Template rendering draws the mark in the tint colour
        // instead of its own colours.
        auto configuration = glass->configuration().value_or(ui::UIButton::Configuration{});
        if (!configuration.image)
            if (auto image = ui::UIImage::named("icon_close"))
                configuration.image = image->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate);
        glass->setConfiguration(configuration);
    }
    closeButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(closeButton_);
    auto& safe = view()->safeAreaLayoutGuide();
    // The sides are leading and trailing anchors, so they swap in a right-to-left layout.
    ui::NSLayoutConstraint::activate({
        closeButton_->topAnchor().constraintEqualTo(safe.topAnchor(), 8),
        item == CloseItem::left
            ? closeButton_->leadingAnchor().constraintEqualTo(safe.leadingAnchor(), 16)
            : closeButton_->trailingAnchor().constraintEqualTo(safe.trailingAnchor(), -16),
    });
}

// The count is more than a display matter: scrollViewDidScroll() multiplies by it to find the
// page, so it has to match the number of items.
void WalkthroughViewController::showPageControl(int pages) { pageControl_->setNumberOfPages(pages); }

void WalkthroughViewController::reloadPages() {
    // A single page doesn't bounce sideways, as there is nothing to swipe to.
    pagesView_->alwaysBounceHorizontal = presenter_->items().size() > 1;
    pagesView_->reloadData();
}

void WalkthroughViewController::setContinueTitle(const std::string& title, bool animated) {
    continueButton_->setTitle(title, std::nullopt, animated);
}

// Doesn't touch currentPage_: the scroll this starts comes back through scrollViewDidScroll(),
// which updates the page and the indicator in the same way as for a swipe.
void WalkthroughViewController::scrollToPage(int page, bool animated) {
    pagesBehavior_->scrollToItem(page, animated);
}

// The target offset is passed on by reference, so the behavior can move the point where the drag
// comes to rest onto a page.
void WalkthroughViewController::scrollViewWillEndDragging(ui::UIScrollView& scrollView, ui::CGPoint velocity,
                                                          ui::CGPoint& targetContentOffset) {
    pagesBehavior_->scrollViewWillEndDragging(scrollView, velocity, targetContentOffset);
}

// The qualified name calls the base implementation directly, passing over any override of
// dismiss() further down. The completion is what lets the presenter report the end after the
// screen has gone.
void WalkthroughViewController::dismissScreen(std::function<void()> completion) {
    ui::UIViewController::dismiss(true, std::move(completion));
}

// Turns the offset into a fractional page number. With three pages 400 wide the content is 1200,
// so an offset of 520 gives 520 / 1200 * 3 = 1.3: the indicator stands at 1.3 and the page is 1.
// From 600 on, progress is 1.5 and rounds to page 2, so a page counts as reached from the halfway
// point, while the finger may still be down.
void WalkthroughViewController::scrollViewDidScroll(ui::UIScrollView& scrollView) {
    const auto contentWidth = scrollView.contentSize().width;
    // Nothing to follow before the first layout.
    if (contentWidth <= 0) return;
    const auto progress =
        scrollView.contentOffset().x / contentWidth * static_cast<ui::CGFloat>(pageControl_->numberOfPages());
    pageControl_->setProgress(progress);
    const int page = static_cast<int>(std::lround(progress));
    // Scrolling calls this many times per swipe; only a change of the rounded page goes on to the
    // presenter, so one crossing gives one event.
    if (page == currentPage_) return;
    // The new page is stored before the presenter is called, so a scroll callback arriving during
    // that call compares with the up-to-date value.
    const int from = std::exchange(currentPage_, page);
    presenter_->pageChanged(from, page);
}

// The page comes from the indicator, not from currentPage_; the presenter decides whether it means
// scrolling on or finishing.
void WalkthroughViewController::continueTapped() { presenter_->continueTapped(pageControl_->currentPage()); }

// The close button never counts as completion, even on the last page.
void WalkthroughViewController::closeButtonAction() { presenter_->close(false); }

// Onboarding wins over everything and fills the screen. Otherwise devices other than phones get
// the automatic style, and on a phone the mood tracker stays a page sheet while the other kinds go
// full screen, although the assembly asks for a page sheet.
ui::UIModalPresentationStyle WalkthroughViewController::adaptivePresentationStyle(
    ui::UIPresentationController&, const ui::UITraitCollection& traits) {
    if (presentation_ == WalkthroughPresentation::onboarding) return ui::UIModalPresentationStyle::fullScreen;
    if (traits.userInterfaceIdiom != ui::UIUserInterfaceIdiom::phone)
        return ui::UIModalPresentationStyle::automatic;
    return presenter_->kind() == WalkthroughKind::moodTracker ? ui::UIModalPresentationStyle::pageSheet
                                                              : ui::UIModalPresentationStyle::fullScreen;
}

// As in UIKit, this is called when the user swipes the sheet away and not after dismiss() in code,
// so an ending through the buttons isn't reported a second time here.
void WalkthroughViewController::presentationControllerDidDismiss(ui::UIPresentationController&) {
    presenter_->viewWasDismissedInteractively();
}

}  // namespace zova
