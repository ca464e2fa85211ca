/*
 * Builds the sign-in screen's views, lays them out and forwards taps and text events to the
 * presenter. Loading runs in a fixed order: views, then constraints, then the presenter's own
 * `viewDidLoad`, which may draw into them. Most controls start transparent or hidden, so what
 * shows is decided later, not here. Callbacks stored in the views hold the controller weakly,
 * since the controller owns those views.
 */
#include "Presentation/UserStories/13.Login/Controller/LoginViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Controllers/Screen.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat providerPressScale = 0.85;
// From the main button down to the terms text; `orGap` then leads from that text to the "or" line.
constexpr ui::CGFloat footerGap = 6;
constexpr ui::CGFloat orGap = 18;

}  // namespace

// 8 points on the smallest screen named here, 24 on the others. Both the mode selector and the
// forms start from this distance below the header.
ui::CGFloat LoginViewController::formsGap() { return Screen::current() == Screen::iPhone::iPhone5 ? 8 : 24; }

LoginViewController::LoginViewController(Private, Dependencies dependencies)
    : dependencies_(std::move(dependencies)) {}

std::shared_ptr<LoginViewController> LoginViewController::make(Dependencies dependencies) {
    return std::make_shared<LoginViewController>(Private{}, std::move(dependencies));
}

// `shared_from_this` needs a `shared_ptr` that already owns the object, so this cannot be called
// from the constructor. That is why the views and their callbacks are made in `viewDidLoad`. The
// cast brings the base class's pointer back to this type.
std::weak_ptr<LoginViewController> LoginViewController::weakSelf() {
    return std::static_pointer_cast<LoginViewController>(shared_from_this());
}

// Shared by the sign-in and sign-out buttons. The presenter is looked up at the tap through the
// weak controller, so a tap after the controller has gone does nothing.
std::shared_ptr<BottomButton> LoginViewController::makeButton(const std::string& title,
                                                              std::function<void(LoginPresenter&)> action) {
    auto button = BottomButton::make();
    BottomButtonModel model;
    model.text = title;
    model.backgroundColor = Palette::accent();
    model.textColor = ui::UIColor::white();
    // Same colour as the enabled background, so disabling the button does not change its fill.
    model.disabledColor = Palette::accent();
    button->configure(model);
    // Starts transparent but still takes part in layout, so the views anchored to it keep their
    // places.
    button->setAlpha(0);
    button->addHighlightingGesture(GestureRecognizerType::button, [weak = weakSelf(), action] {
        auto self = weak.lock();
        if (self && self->dependencies_.presenter) action(*self->dependencies_.presenter);
    });
    return button;
}

// A white 48-point disc with the provider's mark, shrinking to 0.85 while pressed.
std::shared_ptr<ui::UIView> LoginViewController::makeProviderButton(
    const char* image, bool tinted, std::function<void(LoginPresenter&)> action) {
    auto button = ui::UIView::make();
    button->setBackgroundColor(ui::UIColor::white());
    // Half the side, 48 / 2 = 24, makes the square a circle.
    button->layer()->setCornerRadius(providerSide / 2);
    auto mark = ui::UIImageView::make(ui::UIImage::named(image));
    mark->contentMode = ui::UIViewContentMode::scaleAspectFit;
    // Template rendering keeps only the picture's shape and fills it with the tint colour. An
    // untinted mark keeps the colours of its own image.
    if (tinted) {
        if (auto picture = ui::UIImage::named(image))
            mark->setImage(picture->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate));
        mark->setTintColor(Palette::darkMark());
    }
    mark->setTranslatesAutoresizingMaskIntoConstraints(false);
    button->addSubview(mark);
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::NSLayoutConstraint::activate({
        button->widthAnchor().constraintEqualToConstant(providerSide),
        button->heightAnchor().constraintEqualToConstant(providerSide),
        mark->centerXAnchor().constraintEqualTo(button->centerXAnchor()),
        mark->centerYAnchor().constraintEqualTo(button->centerYAnchor()),
        mark->widthAnchor().constraintEqualToConstant(22),
        mark->heightAnchor().constraintEqualToConstant(22),
    });
    PressStateAnimatable::addHighlightGesture(
        button,
        [weak = weakSelf(), action](ui::UIGestureRecognizer&) {
            auto self = weak.lock();
            if (self && self->dependencies_.presenter) action(*self->dependencies_.presenter);
        },
        providerPressScale, PressStateAnimatable::highlightDuration);
    return button;
}

// Creates the views and connects their callbacks, without adding them to the screen. Only the two
// provider buttons get their parent here; the rest are added in `makeConstraints`, which must
// therefore run afterwards.
void LoginViewController::makeViews() {
    containerView_ = ui::UIView::make();
    containerView_->setBackgroundColor(Palette::screenBackground());
    headerView_ = HeaderView::make();
    // The account texts are read once, when the forms are made; later changes to the account do
    // not reach them from here.
    formsView_ = LoginFormsView::make(
        {dependencies_.accountName, dependencies_.accountEmail, dependencies_.accountPhone});
    formsView_->output.chooseCountry = [weak = weakSelf()](const std::shared_ptr<PhoneTextField>& field) {
        if (auto self = weak.lock()) self->presentCountryPicker(field);
    };
    // The order of the titles matters: `onChange` hands the chosen index straight to the
    // presenter, so reordering them means changing `selectSignInMode` too.
    modeSelector_ = LoginModeSelector::make(
        {localized("login_forms_emailPlaceholder"), localized("auth_phone_field_hint")});
    modeSelector_->setHidden(true);
    termsAndPrivacyView_ = TermsAndPrivacyView::make(dependencies_.termsOfUseURL,
                                                     dependencies_.privacyPolicyURL, dependencies_.openLink);
    termsAndPrivacyView_->setAlpha(0);
    modeSelector_->onChange = [weak = weakSelf()](std::size_t index) {
        if (auto self = weak.lock()) self->dependencies_.presenter->selectSignInMode(index);
    };
    formsView_->output.textChanged = [weak = weakSelf()](LoginContentType type) {
        if (auto self = weak.lock()) self->dependencies_.presenter->formTextChanged(type);
    };
    formsView_->output.editingEnded = [weak = weakSelf()](LoginContentType type, const std::string& text,
                                                          bool returnKey) {
        if (auto self = weak.lock()) self->dependencies_.presenter->formEditingEnded(type, text, returnKey);
    };
    // Made without a title, unlike the sign-out button, whose text is fixed here.
    signInButton_ = makeButton({}, [](LoginPresenter& presenter) { presenter.signInButtonTapped(); });
    signOutButton_ =
        makeButton(localized("login_logOut"), [](LoginPresenter& presenter) { presenter.signOutTapped(); });
    orView_ = OrView::make();
    orView_->setAlpha(0);
    appleButton_ = makeProviderButton("icon_apple", true,
                                      [](LoginPresenter& presenter) { presenter.appleButtonTapped(); });
    googleButton_ = makeProviderButton("icon_google", false,
                                       [](LoginPresenter& presenter) { presenter.googleButtonTapped(); });
    providerRow_ = ui::UIView::make();
    providerRow_->setAlpha(0);
    providerRow_->addSubview(appleButton_);
    providerRow_->addSubview(googleButton_);
    // Hidden rather than transparent, yet its constraints stay active: the main button is anchored
    // to its bottom edge even when the link does not show.
    forgotPasswordView_ = LoginForgotPasswordView::make();
    forgotPasswordView_->setHidden(true);
    PressStateAnimatable::addHighlightingGesture(forgotPasswordView_, GestureRecognizerType::default_,
                                                 [weak = weakSelf()](ui::UIGestureRecognizer&) {
                                                     if (auto self = weak.lock())
                                                         self->forgotPasswordTapped();
                                                 });
    goToView_ = LoginSignInSignUpView::make();
    goToView_->setAlpha(0);
    PressStateAnimatable::addHighlightingGesture(goToView_, GestureRecognizerType::default_,
                                                 [weak = weakSelf()](ui::UIGestureRecognizer&) {
                                                     if (auto self = weak.lock()) self->switchLineTapped();
                                                 });
}

// Adds the views to the container and pins them. The main column is a chain, each view hanging
// from the one above: forms, link, main button, terms, "or" line, provider row. A change in the
// forms' height thus moves everything below. The switch line hangs from the bottom safe area
// instead, with no constraint between it and the provider row.
void LoginViewController::makeConstraints() {
    const auto& root = view();
    const bool pad = KitDevice::isPad();
    const auto formsSide = pad ? padFormsInset : phoneSideInset;
    const auto buttonsSide = pad ? padButtonsInset : phoneSideInset;
    // The container is listed only to have its autoresizing mask turned off, since it cannot be
    // its own subview. For the others the list order is also the stacking order, later ones on
    // top.
    for (const auto& item : std::vector<std::shared_ptr<ui::UIView>>{
             containerView_, headerView_, modeSelector_, formsView_, forgotPasswordView_, signInButton_,
             termsAndPrivacyView_, signOutButton_, orView_, providerRow_, goToView_}) {
        item->setTranslatesAutoresizingMaskIntoConstraints(false);
        if (item != containerView_) containerView_->addSubview(item);
    }
    // Views must share an ancestor before constraints between them are activated, so the whole
    // tree is joined first.
    root->addSubview(containerView_);
    auto& safe = root->safeAreaLayoutGuide();
    // Below the link where it shows (log-in), otherwise over its place.
    signInButtonTop_ = signInButton_->topAnchor().constraintEqualTo(forgotPasswordView_->bottomAnchor(), -10);
    // Below the mode selector where it shows (log-in), otherwise below the header.
    formsTop_ = formsView_->topAnchor().constraintEqualTo(headerView_->bottomAnchor(), formsGap());
    // Kept equal to the constant just given to `formsTop_`, so the recorded resting place matches
    // the real one from the start.
    restingFormsTop_ = formsGap();
    headerTop_ = headerView_->topAnchor().constraintEqualTo(containerView_->topAnchor());
    // The sign-out button hangs from the forms directly, 18 points below them. With a link of
    // height h the main button starts at 16 + h - 10 = h + 6 below the forms, so the two buttons
    // share roughly the same place and are meant for different states. The provider row needs an
    // explicit width, 2 * 48 + 19 = 115, because its discs are pinned only to its outer edges; the
    // 19 points left over form the gap between them.
    ui::NSLayoutConstraint::activate({
        containerView_->topAnchor().constraintEqualTo(root->topAnchor()),
        containerView_->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        containerView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        containerView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        headerTop_,
        headerView_->leadingAnchor().constraintEqualTo(containerView_->leadingAnchor()),
        headerView_->trailingAnchor().constraintEqualTo(containerView_->trailingAnchor()),
        modeSelector_->topAnchor().constraintEqualTo(headerView_->bottomAnchor(), formsGap()),
        modeSelector_->leadingAnchor().constraintEqualTo(containerView_->leadingAnchor(), formsSide),
        modeSelector_->trailingAnchor().constraintEqualTo(containerView_->trailingAnchor(), -formsSide),
        modeSelector_->heightAnchor().constraintEqualToConstant(LoginModeSelector::height),
        formsTop_,
        formsView_->leadingAnchor().constraintEqualTo(containerView_->leadingAnchor(), formsSide),
        formsView_->trailingAnchor().constraintEqualTo(containerView_->trailingAnchor(), -formsSide),
        forgotPasswordView_->topAnchor().constraintEqualTo(formsView_->bottomAnchor(), 16),
        forgotPasswordView_->leadingAnchor().constraintEqualTo(containerView_->leadingAnchor(), formsSide),
        forgotPasswordView_->trailingAnchor().constraintEqualTo(containerView_->trailingAnchor(), -formsSide),
        signInButtonTop_,
        signInButton_->leadingAnchor().constraintEqualTo(containerView_->leadingAnchor(), buttonsSide),
        signInButton_->trailingAnchor().constraintEqualTo(containerView_->trailingAnchor(), -buttonsSide),
        signOutButton_->topAnchor().constraintEqualTo(formsView_->bottomAnchor(), 18),
        signOutButton_->leadingAnchor().constraintEqualTo(containerView_->leadingAnchor(), buttonsSide),
        signOutButton_->trailingAnchor().constraintEqualTo(containerView_->trailingAnchor(), -buttonsSide),
        termsAndPrivacyView_->topAnchor().constraintEqualTo(signInButton_->bottomAnchor(), footerGap),
        termsAndPrivacyView_->leadingAnchor().constraintEqualTo(containerView_->leadingAnchor()),
        termsAndPrivacyView_->trailingAnchor().constraintEqualTo(containerView_->trailingAnchor()),
        orView_->topAnchor().constraintEqualTo(termsAndPrivacyView_->bottomAnchor(), orGap),
        orView_->centerXAnchor().constraintEqualTo(containerView_->centerXAnchor()),
        providerRow_->topAnchor().constraintEqualTo(orView_->bottomAnchor(), 16),
        providerRow_->centerXAnchor().constraintEqualTo(containerView_->centerXAnchor()),
        providerRow_->heightAnchor().constraintEqualToConstant(providerSide),
        providerRow_->widthAnchor().constraintEqualToConstant(2 * providerSide + providerSpacing),
        appleButton_->leadingAnchor().constraintEqualTo(providerRow_->leadingAnchor()),
        appleButton_->topAnchor().constraintEqualTo(providerRow_->topAnchor()),
        googleButton_->trailingAnchor().constraintEqualTo(providerRow_->trailingAnchor()),
        googleButton_->topAnchor().constraintEqualTo(providerRow_->topAnchor()),
        goToView_->bottomAnchor().constraintEqualTo(safe.bottomAnchor(), -8),
        goToView_->leadingAnchor().constraintEqualTo(containerView_->leadingAnchor(), buttonsSide),
        goToView_->trailingAnchor().constraintEqualTo(containerView_->trailingAnchor(), -buttonsSide),
    });
}

// The navigation item belongs to this controller, so a strong capture in the button's action would
// keep the controller alive through its own item.
void LoginViewController::installCloseItem() {
    navigationItem().setRightBarButtonItem(makeCloseBarButtonItem([weak = weakSelf()] {
        if (auto self = weak.lock()) self->closeButtonTapped();
    }));
}

void LoginViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    // The container covers the root edge to edge with its own background, so the black shows only
    // where the container is faded or moved.
    view()->setBackgroundColor(ui::UIColor::black());
    applyTransparentNavigationBarAppearance(*this);
    installCloseItem();
    makeViews();
    makeConstraints();
    // Last on purpose: the presenter can draw at once through `ILoginScreen`, whose methods use
    // views such as `formsView_` that are null until `makeViews` has run.
    if (dependencies_.presenter) dependencies_.presenter->viewDidLoad();
}

// Runs at each appearance, so a return from a pushed screen also settles what was left owing;
// `viewDidLoad` runs once per loaded view and would miss it.
void LoginViewController::viewDidAppear(bool animated) {
    ZovaStyledViewController::viewDidAppear(animated);
    settleOwedRestore();
}

}  // namespace zova
