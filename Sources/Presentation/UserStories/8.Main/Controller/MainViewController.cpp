/*
 * Runs the home screen: a scrolling page over a gradient and a dark rounded background, with a
 * greeting on top. Scrolling drives the header: the page model reports its offset, and
 * `collapseHeader` turns it into the gradient's height, the greeting's alpha and the background's
 * frames. The presenter is told of the screen's loading and appearing, and `configureHeader` takes
 * the greeting to show. The views are made in `viewDidLoad`, so an offset or a greeting that may
 * arrive earlier is checked against that first.
 */
#include "Presentation/UserStories/8.Main/Controller/MainViewController.hpp"

#include "Core/Theme/Palette.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/Views/Gradients/GradientView.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/8.Main/Controller/MainHeaderCollapse.hpp"
#include "foundation/NotificationCenter.hpp"
#include "ui/CATransaction.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"
#include "ui/UIRectCorner.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"

namespace zova {
namespace {

ui::UIColor pageBackground() { return Palette::screenBackground(); }

// The header's purple gradient, drawn once at the screen's height. It runs top to bottom, so a
// strip one point wide, stretched across by the image view, looks the same as a full-screen
// image (which took 12 MB at scale 3).
ui::UIImage headerGradientImage() {
    const ui::CGRect bounds{0, 0, 1, ui::UIScreen::main()->bounds().height()};
    // Drawn at once: no implicit animation may stand between the colours and the image.
    ui::CATransaction::begin();
    ui::CATransaction::setDisableActions(true);
    auto gradient = GradientView::make(bounds);
    gradient->setStartColor(Palette::headerGradientStart());
    gradient->setEndColor(Palette::headerGradientEnd());
    gradient->setLocations(std::vector<double>{0, 1});
    gradient->setClipsToBounds(true);
    // The gradient view is never added to a window, so no layout pass would come; it is laid out
    // by hand before its layer is rendered.
    gradient->layoutSubviews();
    ui::CATransaction::commit();
    return ui::UIGraphicsImageRenderer(bounds.size).image([&](ui::UIGraphicsImageRendererContext& context) {
        gradient->layer()->render(context.cgContext());
    });
}

std::shared_ptr<ui::UIView> roundedBackground() {
    auto view = ui::UIView::make();
    view->setBackgroundColor(pageBackground());
    view->layer()->setCornerRadius(MainViewController::backgroundCornerRadius);
    view->layer()->setMaskedCorners(ui::CACornerMask::layerMinXMinYCorner |
                                    ui::CACornerMask::layerMaxXMinYCorner);
    return view;
}

void post(const char* name) { foundation::NotificationCenter::defaultCenter()->post(name); }

}  // namespace

MainViewController::MainViewController(std::shared_ptr<MainPresenter> presenter, PageCollectionView page,
                                       ScreenServices services)
    : ZovaViewController(std::move(services)), presenter_(std::move(presenter)) {
    // The inset has to be set before the page is moved into its hosting controller.
    page.customInsetTop = KitDevice::isPad() ? padPageInsetTop : phonePageInsetTop;
    homePage_ = PageCollectionHostingController::make(std::move(page), screenServices().debugLogs);
}

std::shared_ptr<MainViewController> MainViewController::make(std::shared_ptr<MainPresenter> presenter,
                                                             PageCollectionView page,
                                                             ScreenServices services) {
    auto controller =
        std::make_shared<MainViewController>(std::move(presenter), std::move(page), std::move(services));
    std::weak_ptr<MainViewController> weak = controller;
    // The controller owns the page, and the page's model owns this closure, so the capture is weak
    // to avoid a cycle. The offset is kept even when the view is not loaded yet and
    // `collapseHeader` returns at once: the first appearance uses it.
    controller->homePage_->typedRootView()->viewModel->onScroll = [weak](ui::CGFloat offset) {
        if (auto self = weak.lock()) {
            self->pageOffset_ = offset;
            self->collapseHeader(offset);
        }
    };
    return controller;
}

ui::UIEdgeInsets MainViewController::pulledInsets(ui::UIEdgeInsets insets) {
    // The top is replaced, not added to, so applying this twice does not double the pull.
    insets.top = KitDevice::isSystem26OrLater() ? -safeAreaPull26 : -safeAreaPull;
    return insets;
}

void MainViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    setAdditionalSafeAreaInsets(pulledInsets(additionalSafeAreaInsets()));
    layoutViews();
    // Comes last, since the presenter may configure the header at once, and `configureHeader`
    // passes a model on only when the header view exists.
    if (presenter_) presenter_->viewDidLoad();
}

void MainViewController::layoutViews() {
    auto root = view();
    root->setBackgroundColor(pageBackground());
    headerContainer_ = ui::UIImageView::make();
    headerContainer_->setImage(headerGradientImage());
    collectionBGView_ = roundedBackground();
    collectionBGTopView_ = roundedBackground();
    std::weak_ptr<MainViewController> weak = std::static_pointer_cast<MainViewController>(shared_from_this());
    headerView_ = GreetingsView::make(
        {.componentsFactory = ComponentsFactory::make(), .isSignedOutOrAnonymous = [weak] {
             // Read at the time of the call, so it follows the value last stored by
             // `configureHeader`; with the controller gone the answer is false.
             auto self = weak.lock();
             return self && !self->signedInWithAccount_;
         }});
    // The screen's own inset already pulls the page under the hidden bar; pulling the page
    // again would put its top above the window's (safe areas here do not stop at zero).

    root->addSubview(headerContainer_);
    root->addSubview(collectionBGView_);
    addChild(homePage_);
    root->addSubview(homePage_->view());
    homePage_->didMoveToParentViewController(this);
    homePage_->view()->setBackgroundColor(ui::UIColor::clear());
    root->addSubview(headerView_);
    root->addSubview(collectionBGTopView_);

    const auto page = homePage_->view();
    // The two background views are left out because `collapseHeader` places them by frame.
    for (const auto& item : std::vector<std::shared_ptr<ui::UIView>>{page, headerView_, headerContainer_})
        item->setTranslatesAutoresizingMaskIntoConstraints(false);
    headerHeight_ = headerContainer_->heightAnchor().constraintEqualToConstant(headerContainerStartHeight);
    ui::NSLayoutConstraint::activate({
        page->topAnchor().constraintEqualTo(root->topAnchor()),
        page->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        page->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        page->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        headerView_->topAnchor().constraintEqualTo(root->topAnchor()),
        headerView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        headerView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        headerContainer_->topAnchor().constraintEqualTo(root->topAnchor()),
        headerContainer_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        headerContainer_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        headerHeight_,
    });
}

void MainViewController::collapseHeader(ui::CGFloat offset) {
    if (!isViewLoaded()) return;
    std::optional<ui::CGFloat> topInset;
    if (auto app = ui::UIApplication::shared())
        if (auto window = app->keyWindow()) topInset = window->safeAreaInsets().top;
    // On a phone at offset 0 the distance is 0 - 148 = -148, so the gradient is 148 points high.
    // The background starts at y = 148 - 30 = 118, and its 30-point top strip ends at 148, level
    // with the gradient's lower edge. At offset 100 the gradient is 48 points high and the
    // background starts at 18.
    const auto collapse = MainHeaderCollapse::at(offset, KitDevice::isPad(), headerView_->frame().size.height,
                                                 topInset, view()->bounds().size);
    headerHeight_->setConstant(collapse.headerContainerHeight);
    if (collapse.headerAlpha) headerView_->setAlpha(*collapse.headerAlpha);
    collectionBGView_->setFrame(collapse.backgroundFrame);
    collectionBGTopView_->setFrame(collapse.backgroundTopFrame);
}

void MainViewController::viewWillAppear(bool animated) {
    ZovaViewController::viewWillAppear(animated);
    if (presenter_) presenter_->viewWillAppear();
    // Posted after the presenter has been told, so observers are called once its own work in that
    // call is done.
    post(willAppearNotification);
}

void MainViewController::viewDidAppear(bool animated) {
    ZovaViewController::viewDidAppear(animated);
    if (presenter_) presenter_->viewDidAppear();
    // The resting position is worked out once; later appearances leave the header where scrolling
    // put it.
    if (!isFirstAppeared_) return;
    isFirstAppeared_ = false;
    // With a top inset of 59 points, a phone on system 26 or later starts at offset -(8 + 59) =
    // -67, which gives a gradient 67 + 148 = 215 points high.
    const ui::CGFloat shift = KitDevice::isSystem26OrLater() && !KitDevice::isPad() ? 8 : 0;
    ui::CGFloat statusBar = 0;
    if (auto app = ui::UIApplication::shared())
        if (auto window = app->keyWindow()) statusBar = window->safeAreaInsets().top;
    // The first appearance assumes the page rests below the status bar. A page that already
    // reported where it rests (its content was loaded before the screen appeared, as after
    // onboarding) would report nothing more, and the background would stay that far below
    // it, over the first section's covers: its own offset wins.
    collapseHeader(pageOffset_.value_or(-(shift + statusBar)));
}

void MainViewController::viewDidDisappear(bool animated) {
    ZovaViewController::viewDidDisappear(animated);
    post(didDisappearNotification);
}

void MainViewController::applicationDidBecomeActive() {
    if (presenter_) presenter_->refreshContent();
}

void MainViewController::configureHeader(const GreetingModel& model) {
    // Stored before the guard, so the header's signed-out closure is right even if the greeting
    // comes before the views exist; the rest of the model is not kept in that case.
    signedInWithAccount_ = model.signedInWithAccount;
    if (!headerView_) return;
    headerView_->configure({.greeting = model.greeting,
                            .name = greetingName(model.name),
                            .showsGiftButton = model.showsGiftButton,
                            .onTextTap = model.onTextTap,
                            .onGiftTap = model.onGiftTap});
}

}  // namespace zova
