/*
 * Builds the calendar screen and runs its bar, its keys and its back gesture, while the list
 * callbacks of the same class answer from the presenter's data. make() creates the controller and
 * ties it to the presenter as its view; viewDidLoad() then sets up the list and the bar and starts
 * the presenter on a later turn of the main queue. The list begins fully transparent and fades in
 * once the presenter reports something to show. Between viewDidAppear() and viewWillDisappear()
 * the screen is the delegate of the navigation controller's pop gesture; the delegate it replaced
 * is remembered, still asked, and put back at the end.
 */
#include "Presentation/UserStories/22.Calendar/Controller/CalendarViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarColors.hpp"
#include "Presentation/UserStories/22.Calendar/Views/FramedContainerCell.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIImage.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UIScreenEdgePanGestureRecognizer.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat kPhoneTopInset = 32;
constexpr ui::CGFloat kPadTopInset = 48;
constexpr ui::CGFloat kPhoneBottomInset = 48;
constexpr ui::CGFloat kPadBottomInset = 80;
constexpr ui::CGFloat kBottomInsetTrim = 24;
constexpr ui::CGFloat kSectionBottom = 40;
constexpr ui::CGFloat kIndicatorBottomInset = -30;
constexpr ui::CGFloat kEmptyTextSize = 15;
// The month pages' rows, where a sideways swipe pages months instead of going back.
constexpr ui::CGFloat kCalendarRowsTop = 22;

// Gives 0 when there is no application or key window, so the inset arithmetic in
// setUpCollectionView() still works.
ui::CGFloat keyWindowBottomInset() {
    const auto app = ui::UIApplication::shared();
    const auto window = app ? app->keyWindow() : nullptr;
    return window ? window->safeAreaInsets().bottom : 0;
}

// Whether a sheet or screen is presented over `screen` (by it or by one of its containers).
bool isCovered(const ui::UIViewController& screen) {
    if (screen.presentedViewController()) return true;
    for (auto container = screen.parent(); container; container = container->parent())
        if (container->presentedViewController()) return true;
    return false;
}

}  // namespace

// The presenter's link to the view is set here and not in the constructor, because a shared
// pointer to the screen exists only after make_shared has returned.
std::shared_ptr<CalendarViewController> CalendarViewController::make(Dependencies dependencies) {
    auto screen = std::make_shared<CalendarViewController>(std::move(dependencies));
    screen->dependencies_.presenter->view = std::static_pointer_cast<ICalendarView>(screen);
    return screen;
}

// The base class is initialised first, so it reads dependencies.screen before the whole struct is
// moved into dependencies_. layout_ is declared ahead of collectionView_ and is therefore ready
// when the list is made from it.
CalendarViewController::CalendarViewController(Dependencies dependencies)
    : ZovaViewController(dependencies.screen),
      dependencies_(std::move(dependencies)),
      layout_(std::make_shared<ui::UICollectionViewFlowLayout>()),
      collectionView_(ui::UICollectionView::make({}, layout_)),
      loadingView_(ui::UIActivityIndicatorView::make(ui::UIActivityIndicatorViewStyle::large)),
      sizingRow_(HistoryDateView::make({{0, 0}, {0, historyRowHeight}})) {}

void CalendarViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    view()->setBackgroundColor(CalendarColors::screen());
    setUpCollectionView();
    setUpBarItems();
    // The queued call runs after this method has returned, so the presenter starts with the list
    // and the bar already in place. It holds the presenter weakly and does nothing if that is gone
    // by then.
    std::weak_ptr<CalendarPresenter> weak = dependencies_.presenter;
    foundation::DispatchQueue::main()->async([weak] {
        if (auto presenter = weak.lock()) presenter->viewDidLoad();
    });
}

void CalendarViewController::setUpCollectionView() {
    layout_->setMinimumLineSpacing(0);
    layout_->setSectionInset({0, 0, kSectionBottom, 0});
    const bool pad = dependencies_.isPad;
    // The window's own bottom inset is taken off the wanted margin, so the result can be negative:
    // a phone with a 34 point inset gets 48 - 34 - 24 = -10, a pad without one gets 80 - 0 - 24 =
    // 56.
    const auto bottom =
        (pad ? kPadBottomInset : kPhoneBottomInset) - keyWindowBottomInset() - kBottomInsetTrim;
    collectionView_->setContentInset({pad ? kPadTopInset : kPhoneTopInset, 0, bottom, 0});
    collectionView_->showsVerticalScrollIndicator = true;
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->alwaysBounceVertical = true;
    collectionView_->verticalScrollIndicatorInsets.bottom = kIndicatorBottomInset;
    collectionView_->setBackgroundColor(ui::UIColor::clear());
    // Hidden until reveal() fades it in, so the list isn't seen before its first data or state
    // arrives.
    collectionView_->setAlpha(0);
    auto self = std::static_pointer_cast<CalendarViewController>(shared_from_this());
    collectionView_->dataSource = std::static_pointer_cast<ui::UICollectionViewDataSource>(self);
    collectionView_->delegate = std::static_pointer_cast<ui::UICollectionViewDelegateFlowLayout>(self);
    // These identifiers must match the ones cellForItemAt() dequeues with; "Empty" is its fallback
    // for an index that fits no data.
    collectionView_->registerCell([] { return std::make_shared<FramedContainerCell<CalendarView>>(); },
                                  "CalendarView");
    collectionView_->registerCell([] { return std::make_shared<FramedContainerCell<HistoryDateView>>(); },
                                  "HistoryDateView");
    collectionView_->registerCell([] { return std::make_shared<ui::UICollectionViewCell>(); }, "Empty");
    view()->addSubview(collectionView_);
    // Only the label is attached here. updateEmptyState() puts the surrounding view into the list
    // and takes it out again as needed.
    emptyStateLabel_->setTextAlignment(ui::NSTextAlignment::center);
    emptyStateLabel_->setNumberOfLines(0);
    emptyStateLabel_->setTextColor(CalendarColors::muted());
    emptyStateLabel_->setFont(Fonts::bold(kEmptyTextSize));
    emptyStateView_->addSubview(emptyStateLabel_);
}

void CalendarViewController::setUpBarItems() {
    auto image = ui::UIImage::named("menu_icon").value_or(ui::UIImage());
    menuItem_ = ui::UIBarButtonItem::make(image.withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate),
                                          ui::UIBarButtonItemStyle::plain, nullptr);
    menuItem_->menu = makeCheckInMenu();
    std::weak_ptr<CalendarPresenter> weak = dependencies_.presenter;
    auto add = ui::UIBarButtonItem::make(ui::UIBarButtonSystemItem::add, [weak](ui::UIBarButtonItem&) {
        if (auto presenter = weak.lock()) presenter->openMoodTracker();
    });
    navigationItem().setRightBarButtonItems({menuItem_, add});
}

// The state of the offer is read once, while the menu is built, so a menu already shown in the bar
// goes stale when the offer changes. checkInOfferDidChange() therefore installs a new one.
std::shared_ptr<ui::UIMenu> CalendarViewController::makeCheckInMenu() {
    std::weak_ptr<CalendarPresenter> weak = dependencies_.presenter;
    auto start =
        ui::UIAction::make(localized("base_startCheckIn"), ui::UIImage::named("menu_icon_start_checkin"),
                           "startCheckIn", [weak](ui::UIAction&) {
                               if (auto presenter = weak.lock()) presenter->openMoodTracker();
                           });
    const bool isOn = dependencies_.presenter->isCheckInOfferOn();
    // The entry names what a tap will do, not the present state: with the offer on, it carries the
    // "disable" text and the "off" image.
    auto toggle = ui::UIAction::make(
        localized(isOn ? "calendar_menu_checkIn_disable" : "calendar_menu_checkIn_enable"),
        ui::UIImage::named(isOn ? "check_in_off" : "check_in_on"), "switchCheckIn", [weak](ui::UIAction&) {
            if (auto presenter = weak.lock()) presenter->toggleCheckInOffer();
        });
    return ui::UIMenu::make("", {start, toggle});
}

void CalendarViewController::setupForNavigationController() {
    navigationItem().setTitle(localized("base_calendar"));
    applyDefaultNavigationBarAppearance(*this);
}

void CalendarViewController::viewDidAppear(bool animated) {
    ZovaViewController::viewDidAppear(animated);
    applyTransparentNavigationBarAppearance(*this);
    if (auto navigation = navigationController()) {
        auto& gesture = navigation->interactivePopGestureRecognizer();
        auto previous = gesture->delegate.lock();
        auto self = std::static_pointer_cast<ui::UIGestureRecognizerDelegate>(
            std::static_pointer_cast<CalendarViewController>(shared_from_this()));
        // When this runs again while the screen is already the delegate, the remembered one must
        // not be overwritten with the screen itself: gestureRecognizerShouldBegin() would then ask
        // itself without end.
        if (previous != self) originalPopGestureDelegate_ = previous;
        gesture->delegate = self;
    }
    becomeFirstResponder();
}

void CalendarViewController::viewWillDisappear(bool animated) {
    ZovaViewController::viewWillDisappear(animated);
    if (auto navigation = navigationController()) {
        // Put back before the remembered pointer is reset below; the next viewDidAppear() takes
        // the gesture over again.
        navigation->interactivePopGestureRecognizer()->delegate = originalPopGestureDelegate_;
        // The bar belongs to the navigation controller, so the scrolled look this list gave it is
        // undone before another screen shows under it.
        navigation->navigationBar()->setAtScrollEdge(true);
    }
    originalPopGestureDelegate_.reset();
    resignFirstResponder();
}

void CalendarViewController::scrollViewDidScroll(ui::UIScrollView& scrollView) {
    auto navigation = navigationController();
    // While another screen is on top, scrolling here must not change the bar they share.
    if (!navigation || navigation->topViewController().get() != this) return;
    // At rest the offset equals minus the adjusted top inset. With an inset of 120, an offset of
    // -120 or less counts as the top edge, and -119 already as scrolled.
    navigation->navigationBar()->setAtScrollEdge(scrollView.contentOffset().y <=
                                                 -scrollView.adjustedContentInset().top);
}

bool CalendarViewController::gestureRecognizerShouldBegin(ui::UIGestureRecognizer& recognizer) {
    if (isCovered(*this)) return false;
    // calendarView_ is the view of the last calendar cell configured and may have been scrolled
    // out of the window, in which case its position says nothing about the touch.
    if (calendarView_ && calendarView_->window()) {
        const auto point = recognizer.location(calendarView_.get());
        // The point is in the calendar's own coordinates. On a phone a touch at y = 100 is refused
        // because it lies between 22 and 326, while one at y = 10, above the rows, may still start
        // the back swipe.
        if (point.y > kCalendarRowsTop && point.y < calendarHeight()) return false;
    }
    // Outside the month rows the replaced delegate decides, and without one the swipe may begin.
    if (auto previous = originalPopGestureDelegate_.lock())
        return previous->gestureRecognizerShouldBegin(recognizer);
    return true;
}

// Escape goes back, unless a sheet is over the screen (Escape closes that one).
bool CalendarViewController::pressKey(ui::UIKey key, ui::UIKeyModifierFlags modifiers) {
    if (key == ui::UIKey::escape && modifiers == ui::UIKeyModifierFlags::none && !isCovered(*this)) {
        // With a single screen on the stack there is nothing to go back to, so the key is left to
        // the base class.
        if (auto navigation = navigationController();
            navigation && navigation->viewControllers().size() > 1) {
            navigation->popViewController(true);
            return true;
        }
    }
    return ZovaViewController::pressKey(key, modifiers);
}

}  // namespace zova
