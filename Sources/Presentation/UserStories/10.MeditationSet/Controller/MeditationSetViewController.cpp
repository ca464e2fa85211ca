/*
 * Builds the set screen and keeps its list in step with the sections the presenter sends.
 * showSections stores them in shownSections_ and then applies a snapshot; the layout, cell and
 * header providers look sections up there by index, so the stored copy must be current before the
 * snapshot is applied. Taps travel from the list's delegate to the presenter, while scrolling,
 * layout and appearing lead to updateHeaderAndNavigation with the current offset. Closures that
 * may outlive the screen hold it weakly. The list and its data source are created on first use.
 */
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetViewController.hpp"

#include "Core/SmoothScroll/ScrollDisplayLinkObject.hpp"
#include "Core/SmoothScroll/ScrollingHelpers.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/SharedElements/MediaDownload/MediaDownloadBarButton.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetItemTransitions.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetRowTip.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetSectionLayout.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UICollectionViewDelegate.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIImage.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIScreen.hpp"

namespace zova {
namespace {

// A little over the list's scroll animation, so the bubble finds its row at rest.
constexpr double kTipDelay = ui::UIScrollView::scrollAnimationDuration + 0.05;
constexpr ui::CGFloat kScrollIndicatorTop = 20;
constexpr ui::CGFloat kTitleFontSize = 17;

}  // namespace

// Hears the list's taps and scrolls for the screen, which it holds weakly.
class MeditationSetViewController::ListDelegate final : public ui::UICollectionViewDelegate {
public:
    // The screen owns this delegate through listDelegate_, so a strong pointer back would keep
    // both alive forever.
    explicit ListDelegate(std::weak_ptr<MeditationSetViewController> screen) : screen_(std::move(screen)) {}
    void didSelectItemAt(ui::UICollectionView& collectionView,
                         const foundation::IndexPath& indexPath) override {
        // Deselects before the presenter acts, so the row isn't left selected when another screen
        // opens over the list.
        collectionView.deselectItem(indexPath, false);
        if (auto screen = screen_.lock()) screen->presenter()->didSelectItem(indexPath, true);
    }
    // Every row and section title that comes on screen takes part in the screen's transitions.
    void willDisplayCell(ui::UICollectionView&, ui::UICollectionViewCell& cell,
                         const foundation::IndexPath&) override {
        MeditationSetItemTransitions::attach(cell);
    }
    void willDisplaySupplementaryView(ui::UICollectionView&, ui::UICollectionReusableView& view,
                                      const std::string&, const foundation::IndexPath&) override {
        MeditationSetItemTransitions::attach(view);
    }
    void scrollViewDidScroll(ui::UIScrollView& scrollView) override {
        // The vertical offset is passed on as it is, including the negative values of a pull past
        // the top.
        if (auto screen = screen_.lock()) screen->updateHeaderAndNavigation(scrollView.contentOffset().y);
    }

private:
    std::weak_ptr<MeditationSetViewController> screen_;
};

// The theme is read from the presenter_ member because the parameter has already been moved from.
// Members are initialised in declaration order, so presenter_ has to be declared before header_.
MeditationSetViewController::MeditationSetViewController(std::shared_ptr<MeditationSetPresenter> presenter,
                                                         ScreenServices services)
    : ZovaViewController(std::move(services)),
      presenter_(std::move(presenter)),
      header_(MeditationSetHeaderViewController::make(presenter_->theme())),
      navigationLabel_(ui::UILabel::make()),
      barBackdrop_(ui::UIView::make()) {
    navigationLabel_->setTextColor(ui::UIColor::white());
    navigationLabel_->setFont(Fonts::semibold(kTitleFontSize));
    // Starts invisible, as the set's title is still in view in the content when the screen opens.
    navigationLabel_->setAlpha(0);
}

// The presenter gets its view here and not in the constructor, because a shared pointer to the
// screen exists only once make_shared has returned.
std::shared_ptr<MeditationSetViewController> MeditationSetViewController::make(
    std::shared_ptr<MeditationSetPresenter> presenter, ScreenServices services) {
    auto screen = std::make_shared<MeditationSetViewController>(std::move(presenter), std::move(services));
    screen->presenter_->view = screen;
    return screen;
}

// Needs a shared pointer that already owns the screen; in the constructor shared_from_this would
// throw std::bad_weak_ptr.
std::weak_ptr<MeditationSetViewController> MeditationSetViewController::weakSelf() {
    return std::static_pointer_cast<MeditationSetViewController>(shared_from_this());
}

// Built on the first call and returned from then on, so callers need not care who comes first. The
// first call must come after make has created the screen, since the layout and the delegate both
// take weakSelf.
const std::shared_ptr<ui::UICollectionView>& MeditationSetViewController::collectionView() {
    if (collectionView_) return collectionView_;
    collectionView_ = ui::UICollectionView::make({}, makeLayout());
    collectionView_->showsVerticalScrollIndicator = false;
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->alwaysBounceVertical = true;
    collectionView_->delaysContentTouches = false;
    collectionView_->setContentInset({0, 0, KitDevice::isPad() ? padBottomInset : phoneBottomInset, 0});
    collectionView_->verticalScrollIndicatorInsets = {kScrollIndicatorTop, 0, 0, 0};
    // The safe area is not added to the insets, so the content can run beneath the transparent
    // navigation bar.
    collectionView_->setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::never);
    // The list lies over the cover, which shows through only because the list has no colour of its
    // own.
    collectionView_->setBackgroundColor(ui::UIColor::clear());
    // Comes before the data source can exist, since dataSource() gets its list from this method;
    // no cell is dequeued unregistered.
    MeditationSetSectionLayout::registerViews(*collectionView_);
    listDelegate_ = std::make_shared<ListDelegate>(weakSelf());
    collectionView_->delegate = listDelegate_;
    return collectionView_;
}

// Section geometry is asked for during layout, not when sections are set. The provider therefore
// reads shownSections_ at that moment and returns null when the screen is gone, the index is out
// of range or the section has no layout.
std::shared_ptr<ui::UICollectionViewCompositionalLayout> MeditationSetViewController::makeLayout() {
    ui::UICollectionViewCompositionalLayoutConfiguration configuration;
    configuration.interSectionSpacing = interSectionSpacing;
    configuration.contentInsetsReference = ui::UIContentInsetsReference::safeArea;
    auto weak = weakSelf();
    return ui::UICollectionViewCompositionalLayout::make(
        [weak](std::ptrdiff_t index, const ui::NSCollectionLayoutEnvironment& environment)
            -> std::shared_ptr<ui::NSCollectionLayoutSection> {
            auto self = weak.lock();
            const auto* section = self ? self->shownSection(index) : nullptr;
            if (!section || !section->layout) return nullptr;
            return section->layout->makeLayoutSection(*section, environment);
        },
        configuration);
}

// Gives null for an index outside the stored sections: with 3 sections, 2 is the last valid index,
// and -1 and 3 give null. The pointer goes into shownSections_ and is valid only until
// showSections replaces the contents, so don't keep it.
const MeditationSetSectionData* MeditationSetViewController::shownSection(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= shownSections_.size()) return nullptr;
    return &shownSections_[static_cast<std::size_t>(index)];
}

// Creating the data source also creates the list if it isn't there yet. The header provider is set
// before the source is handed out, so the first snapshot already has it.
const std::shared_ptr<MeditationSetViewController::DataSource>& MeditationSetViewController::dataSource() {
    if (dataSource_) return dataSource_;
    dataSource_ = DataSource::make(collectionView(), cellProvider());
    dataSource_->supplementaryViewProvider = headerProvider();
    return dataSource_;
}

// The row comes from the snapshot but its layout from shownSections_, matched by section index.
// The two agree because showSections fills both in the same order.
MeditationSetViewController::DataSource::CellProvider MeditationSetViewController::cellProvider() {
    return
        [weak = weakSelf()](ui::UICollectionView& view, const foundation::IndexPath& indexPath,
                            const MeditationSetFeedItem& item) -> std::shared_ptr<ui::UICollectionViewCell> {
            auto self = weak.lock();
            const auto* section = self ? self->shownSection(indexPath.section) : nullptr;
            if (section && section->layout) return section->layout->makeCell(view, indexPath, item);
            // A row that can no longer be told (the screen is going away) shows as an empty cell.
            return view.dequeueReusableCell(MeditationSetSectionLayout::blankReuseIdentifier, indexPath);
        };
}

MeditationSetViewController::DataSource::SupplementaryViewProvider
MeditationSetViewController::headerProvider() {
    return [weak = weakSelf()](
               ui::UICollectionView& view, const std::string& kind,
               const foundation::IndexPath& indexPath) -> std::shared_ptr<ui::UICollectionReusableView> {
        auto self = weak.lock();
        const auto* section = self ? self->shownSection(indexPath.section) : nullptr;
        // Null here matches the section provider, which gives no layout section in the same cases.
        if (!section || !section->layout) return nullptr;
        return section->layout->makeHeader(view, kind, indexPath, self->presenter_->theme(), *section);
    };
}

// Replaces the whole content; the data source works out the differences. Diffable snapshots need
// unique identifiers, so no two sections may share kind, title and description, and no two rows
// may be equal.
void MeditationSetViewController::showSections(const std::vector<MeditationSetSectionData>& sections,
                                               bool animated, MeditationSetScroll scroll) {
    // Must precede the apply call, during which the providers may already look up new section
    // indices.
    shownSections_ = sections;
    DataSource::Snapshot snapshot;
    for (const auto& section : sections) {
        // The section's identity is its kind and texts; its rows go in as items.
        auto identifier = section;
        // Section equality and hash ignore the rows, so clearing them leaves the identity as it
        // was and spares the snapshot a second copy.
        identifier.items.clear();
        snapshot.appendSections({identifier});
        snapshot.appendItems(section.items, identifier);
    }
    const auto& list = collectionView();
    // The scroll begins before the new snapshot goes in, so it starts from the old content's
    // position.
    if (scroll == MeditationSetScroll::smoothlyToTop) scrollToTopSmoothly(list);
    if (scroll == MeditationSetScroll::jumpToTopAndReload) {
        // The resting position at the top is the negative inset, not zero: a top inset of 20 would
        // give a y offset of -20.
        const auto inset = list->adjustedContentInset();
        list->setContentOffset({-inset.left, -inset.top}, false);
    }
    dataSource()->apply(std::move(snapshot), animated);
}

// The views exist before the presenter starts, so it can fill them straight away. The navigation
// items follow because the download button is made from the presenter's model.
void MeditationSetViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    setUpViews();
    presenter_->viewDidLoad();
    setUpNavigationItems();
}

// The order of addSubview calls sets the depth: cover at the back, list over it, bar backdrop in
// front. The constraints are activated last, since they need every view in the same hierarchy.
void MeditationSetViewController::setUpViews() {
    view()->setBackgroundColor(ThemeManager::setBackgroundColor(presenter_->theme()));
    view()->setClipsToBounds(true);
    // Child containment has a fixed order: addChild, then adding the view, then
    // didMoveToParentViewController.
    addChild(header_);
    const auto& cover = header_->view();
    cover->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(cover);
    header_->didMoveToParentViewController(this);
    const auto& list = collectionView();
    list->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(list);
    // Behind the clear navigation bar: the screen's colour once the set's title has gone under it.
    barBackdrop_->setBackgroundColor(ThemeManager::setBackgroundColor(presenter_->theme()));
    barBackdrop_->setAlpha(0);
    // The backdrop lies in front of the list, so it would otherwise swallow touches on the rows
    // beneath it.
    barBackdrop_->isUserInteractionEnabled = false;
    barBackdrop_->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(barBackdrop_);
    // Starts without height; the constraint is kept in a member so that its constant can be
    // changed later.
    barBackdropHeight_ = barBackdrop_->heightAnchor().constraintEqualToConstant(0);
    // Makes the cover as tall as the screen is wide, a square when the view fills the width: on a
    // screen 390 points wide, 390 high. The width is read once, while the views are set up.
    const ui::CGFloat width = ui::UIScreen::main()->bounds().size.width;
    coverHeight_ = cover->heightAnchor().constraintEqualToConstant(width);
    coverTop_ = cover->topAnchor().constraintEqualTo(view()->topAnchor());
    ui::NSLayoutConstraint::activate({
        coverHeight_,
        coverTop_,
        cover->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
        cover->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
        list->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
        list->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
        list->topAnchor().constraintEqualTo(view()->topAnchor()),
        list->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
        barBackdrop_->topAnchor().constraintEqualTo(view()->topAnchor()),
        barBackdrop_->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
        barBackdrop_->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
        barBackdropHeight_,
    });
}

void MeditationSetViewController::setUpNavigationItems() {
    auto navigation = navigationController();
    if (navigation) navigation->view()->setBackgroundColor(ui::UIColor::clear());
    ui::UINavigationBarAppearance clear;
    clear.configureWithTransparentBackground();
    // Both appearances are set because the bar switches between them as content scrolls under it;
    // with one missing, a background could show in that state.
    navigationItem().setStandardAppearance(clear);
    navigationItem().setScrollEdgeAppearance(clear);
    navigationItem().setTitleView(navigationLabel_);
    auto weak = weakSelf();
    // As the only controller in the stack this screen has no back button, so it gets one that
    // closes the stack. With two or more controllers the standard back button remains.
    if (navigation && navigation->viewControllers().size() == 1) {
        auto image = ui::UIImage::systemName("chevron.backward");
        navigationItem().setLeftBarButtonItem(ui::UIBarButtonItem::make(
            image ? *image : ui::UIImage(), ui::UIBarButtonItemStyle::plain, [weak](ui::UIBarButtonItem&) {
                if (auto self = weak.lock()) self->closeMeditationSet();
            }));
    }
    setUpDownloadButton();
}

// Without a download model the right side of the bar stays empty. The item and its icon are moved
// into members, so the lines after the moves use the members and not the emptied button.
void MeditationSetViewController::setUpDownloadButton() {
    auto download = presenter_->mediaDownloadViewModel();
    if (!download) return;
    auto weak = weakSelf();
    auto button = MediaDownloadBarButton::make(std::move(download), [weak] {
        if (auto self = weak.lock()) self->downloadIconTap();
    });
    downloadBarItem_ = std::move(button.item);
    downloadBarItem_->setTintColor(ThemeManager::listTextColor(presenter_->theme()));
    downloadIconView_ = std::move(button.icon);
    navigationItem().setRightBarButtonItem(downloadBarItem_);
}

// The navigation bar is shared by the stack's screens and another one may have changed its tint,
// so it is set on each appearance and not just once on load.
void MeditationSetViewController::viewDidAppear(bool animated) {
    ZovaViewController::viewDidAppear(animated);
    appeared_ = true;
    if (auto navigation = navigationController())
        navigation->navigationBar()->setTintColor(ui::UIColor::white().withAlphaComponent(closeTintAlpha));
    updateHeaderAndNavigation(collectionView()->contentOffset().y);
}

// Layout can change the geometry without any scroll event, so the header and bar are brought up to
// date from the current offset here too.
void MeditationSetViewController::viewDidLayoutSubviews() {
    ZovaViewController::viewDidLayoutSubviews();
    updateHeaderAndNavigation(collectionView()->contentOffset().y);
}

void MeditationSetViewController::closeMeditationSet() {
    // The tip goes first: in UIKit, dismissing while something is presented on top takes that down
    // instead of the screen.
    hidePopView();
    header_->isFrameVisible().send(true);
    // Setting the current offset without animation stops a scroll still in motion, so the list is
    // still while the screen closes.
    collectionView()->setContentOffset(collectionView()->contentOffset(), false);
    dismiss(true);
}

// The model is fetched again at each tap, and without one nothing happens. The confirmation holds
// the presenter weakly, so an answer given after the presenter has gone has no effect.
void MeditationSetViewController::downloadIconTap() {
    auto download = presenter_->mediaDownloadViewModel();
    if (!download) return;
    std::weak_ptr<MeditationSetPresenter> weakPresenter = presenter_;
    MediaDownloadBarButton::confirmTap(*this, *download, [weakPresenter] {
        if (auto presenter = weakPresenter.lock()) presenter->downloadButtonTapped();
    });
}

void MeditationSetViewController::configureHeader(const std::optional<foundation::URL>& cover,
                                                  bool isDisabled) {
    header_->configure(cover, isDisabled, false);
}

void MeditationSetViewController::setNavigationTitle(const std::string& title) {
    navigationLabel_->setText(title);
}

// In a const method shared_from_this gives a pointer to const, while showsRowTip takes a non-const
// one; the cast changes nothing on the screen.
bool MeditationSetViewController::showsPopView() const {
    return showsRowTip(std::const_pointer_cast<ui::UIViewController>(shared_from_this()));
}

void MeditationSetViewController::hidePopView() { hideRowTip(shared_from_this()); }

// Scrolls the target row to the middle and shows the tip at once if the list did not move,
// otherwise after a delay.
void MeditationSetViewController::showTip(const std::string& text, bool /*ordered*/,
                                          const std::optional<foundation::IndexPath>& nextSession,
                                          const std::optional<foundation::IndexPath>& firstAvailableSession) {
    // The tip points at the session to listen next: that is the one the locked row waits for.
    const auto anchor = nextSession ? nextSession : firstAvailableSession;
    // With neither row given there is nothing to point at, so the list isn't scrolled either.
    if (!anchor) return;
    const auto& list = collectionView();
    // Taken before the scroll request, to be compared with the offset afterwards.
    const auto before = list->contentOffset();
    safeScrollToItem(*list, *anchor, ui::UICollectionViewScrollPosition::centeredVertically, true);
    const auto visible = list->indexPathsForVisibleItems();
    const bool onScreen = std::find(visible.begin(), visible.end(), *anchor) != visible.end();
    // All three checks are needed. Right after an animated scroll begins, the offset can still
    // equal the old one, so isAnimatingScroll catches that case; and a row off screen has no cell
    // to point at. If the animation lasted 0.3 seconds, the delayed path would wait 0.35.
    if (onScreen && list->contentOffset() == before && !list->isAnimatingScroll()) {
        showTipOnRow(text, *anchor);
        return;
    }
    // The bubble is placed where its row stands once the list has come to rest.
    foundation::DispatchQueue::main()->asyncAfter(foundation::seconds(kTipDelay),
                                                  [weak = weakSelf(), text, row = *anchor] {
                                                      // The text and row were captured by value, because
                                                      // the caller's references may no longer be valid
                                                      // when this runs. If the screen has gone meanwhile,
                                                      // no tip is shown.
                                                      if (auto self = weak.lock())
                                                          self->showTipOnRow(text, row);
                                                  });
}

// Looks the cell up at the moment of showing, since cells are reused and the list may have changed
// during the delay. If the row is off screen by then, or its cell isn't a session cell, no tip
// appears. The same holds when something else is already presented, as presentRowTip then declines
// and its result is not used.
void MeditationSetViewController::showTipOnRow(const std::string& text, const foundation::IndexPath& row) {
    auto cell = std::dynamic_pointer_cast<MeditationSetSectionLayout::SessionCell>(
        collectionView()->cellForItem(row));
    if (!cell) return;
    presentRowTip(shared_from_this(), text, cell);
}

// The dismissal goes through the navigation controller, and without one nothing happens. The
// person passed in plays no part.
void MeditationSetViewController::dictorInfoDidClose(const std::optional<AppDomain::Person>&) {
    if (auto navigation = navigationController()) navigation->dismiss(true, nullptr);
}

}  // namespace zova
