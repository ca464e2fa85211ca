/*
 * Covers a password reset in two screens: one takes the address and has the reset mail sent, the
 * other says where it went and offers the mail apps. ForgotPasswordViewController validates the
 * address, calls the service and, on success, pushes an EmailSentViewController with the same
 * router and dependencies. The second screen then reports through that router when the app goes to
 * the background and when the service announces a changed password. Both are created through
 * make(), since their callbacks need weak pointers to an already shared controller.
 */
#include "Presentation/UserStories/13.Login/EmailVerification/ForgotPasswordViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/13.Login/EmailVerification/MailAppChooser.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat phoneSide = 24;
constexpr ui::CGFloat padSide = 80;

// Evaluated on each call, and used with a minus sign for trailing edges, where an inset points
// back into the view.
ui::CGFloat sideInset() { return KitDevice::isPad() ? padSide : phoneSide; }

// The part of the header both screens share. The caller adds its own subtitle, attributed on one
// screen and plain on the other, before configuring the view.
HeaderView::ConfigurationModel header(const std::string& titleKey) {
    HeaderView::ConfigurationModel model;
    model.title = localized(titleKey);
    model.spacing = 12;
    model.forceWithoutNotchState = true;
    return model;
}

}  // namespace

// --- the e-mail sent screen -------------------------------------------------------------------

EmailSentViewController::EmailSentViewController(Private, std::string email,
                                                 std::shared_ptr<ForgotPasswordRouter> router,
                                                 PasswordResetDependencies dependencies)
    : email_(std::move(email)), router_(std::move(router)), dependencies_(std::move(dependencies)) {}

std::shared_ptr<EmailSentViewController> EmailSentViewController::make(
    std::string email, std::shared_ptr<ForgotPasswordRouter> router, PasswordResetDependencies dependencies) {
    // observe() takes a weak pointer from shared_from_this(), so it can run only after make_shared
    // has finished and not in the constructor.
    auto screen = std::make_shared<EmailSentViewController>(Private{}, std::move(email), std::move(router),
                                                            std::move(dependencies));
    screen->observe();
    return screen;
}

// Each trip to the background and each completed change through the link is told.
void EmailSentViewController::observe() {
    std::weak_ptr<EmailSentViewController> weak =
        std::static_pointer_cast<EmailSentViewController>(shared_from_this());
    // The injected centre is used when there is one, otherwise the default centre of the process.
    auto center = dependencies_.notifications ? dependencies_.notifications
                                              : foundation::NotificationCenter::defaultCenter();
    observers_.push_back(center->addObserver(
        ui::UIApplication::didEnterBackgroundNotification, [weak](const foundation::Notification&) {
            // The address is the one handed to make(), so the report names where the mail was
            // sent.
            if (auto self = weak.lock(); self && self->router_)
                self->router_->send({ForgotPasswordRouter::OutputEvent::Kind::openedMail, self->email_});
        }));
    // Subscribed from creation, not from the first appearance, so a change that completes before
    // the view loads is reported too. Without a service there is nothing to listen to, and only
    // the background reports remain.
    if (dependencies_.service)
        cancellables_.push_back(dependencies_.service->passwordChanged().sink([weak](reactive::Void) {
            if (auto self = weak.lock(); self && self->router_)
                self->router_->send({ForgotPasswordRouter::OutputEvent::Kind::passwordChanged, {}});
        }));
}

void EmailSentViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(Palette::screenBackground());
    auto image = ui::UIImageView::make(ui::UIImage::named("email_sent_image"));
    image->contentMode = ui::UIViewContentMode::scaleAspectFit;
    headerView_ = HeaderView::make();
    auto model = header("login_passwordReset");
    model.attributedSubtitle = MailAppChooser::confirmationSubtitle(email_);
    headerView_->configure(model);
    // Bundles the callbacks by position, so their order must follow the fields of MailApps. The
    // closures below copy the bundle and need the controller just to check that it still exists
    // and to read the app list.
    const MailAppChooser::MailApps mailApps{dependencies_.canOpenURL, dependencies_.openURL,
                                            dependencies_.desktopMailPrograms,
                                            dependencies_.openDesktopMailProgram};
    // Has to be filled before the button is configured, since both the button's model and the tap
    // handler dereference the optional. The chooser later shows this same list without searching
    // again.
    if (!emailClients_) emailClients_ = mailApps.installed();
    mailButton_ = BottomButton::make();
    mailButton_->configure(MailAppChooser::mailButtonModel(*emailClients_));
    std::weak_ptr<EmailSentViewController> weak =
        std::static_pointer_cast<EmailSentViewController>(shared_from_this());
    // The button belongs to the controller, so the closure captures it weakly to avoid a cycle.
    mailButton_->addHighlightingGesture(GestureRecognizerType::button, [weak, mailApps] {
        auto self = weak.lock();
        if (!self) return;
        MailAppChooser::show(self, *self->emailClients_, [weak, mailApps](const EmailClient& client) {
            // The lock serves only as a test: once the screen is gone, a late choice opens
            // nothing.
            if (weak.lock()) mailApps.open(client);
        });
    });
    // The image view is a local variable, so after this loop the root view is what keeps it alive;
    // the header and button are also held as members.
    for (const auto& item : std::vector<std::shared_ptr<ui::UIView>>{image, headerView_, mailButton_}) {
        item->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(item);
    }
    // The header starts 32 points below the root's top edge, not below the safe area, while the
    // button keeps 14 points above the safe area's bottom. All views are already in the root, as
    // constraints between them require.
    ui::NSLayoutConstraint::activate({
        image->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        image->centerYAnchor().constraintEqualTo(root->centerYAnchor()),
        headerView_->topAnchor().constraintEqualTo(root->topAnchor(), 32),
        headerView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        headerView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        mailButton_->bottomAnchor().constraintEqualTo(root->safeAreaLayoutGuide().bottomAnchor(), -14),
        mailButton_->leadingAnchor().constraintEqualTo(root->leadingAnchor(), sideInset()),
        mailButton_->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -sideInset()),
    });
}

// --- the forgot-password screen ---------------------------------------------------------------

ForgotPasswordViewController::ForgotPasswordViewController(Private, std::string email,
                                                           std::shared_ptr<ForgotPasswordRouter> router,
                                                           PasswordResetDependencies dependencies)
    : email_(std::move(email)), router_(std::move(router)), dependencies_(std::move(dependencies)) {}

std::shared_ptr<ForgotPasswordViewController> ForgotPasswordViewController::make(
    std::string email, std::shared_ptr<ForgotPasswordRouter> router, PasswordResetDependencies dependencies) {
    // There is nothing to observe on this screen, so the controller is returned as soon as it is
    // built.
    return std::make_shared<ForgotPasswordViewController>(Private{}, std::move(email), std::move(router),
                                                          std::move(dependencies));
}

std::weak_ptr<ForgotPasswordViewController> ForgotPasswordViewController::weakSelf() {
    // The cast restores the concrete type that shared_from_this() loses. It requires an owning
    // shared_ptr, so it works from viewDidLoad() on but not in the constructor.
    return std::static_pointer_cast<ForgotPasswordViewController>(shared_from_this());
}

// Builds the header, the address form and the send button and connects their events. Typing clears
// the shown state, the end of editing validates, and both the return key and the button go to
// send().
void ForgotPasswordViewController::makeViews() {
    headerView_ = HeaderView::make();
    auto model = header("login_accountAvailability_forgotPassword");
    model.subtitle = localized("login_forgotpassword_subtitle");
    headerView_->configure(model);
    auto field = LoginTextField::make();
    // An empty address is passed as no text at all, not as an empty string.
    field->configure({email_.empty() ? std::nullopt : std::optional(email_),
                      localized("login_forms_emailPlaceholder"), LoginContentType::emailAddress,
                      ui::UIReturnKeyType::send});
    // The handlers look up emailFormView_ when they run, not when they are made, so it may be
    // assigned further down. It must be in place before the field reports its first event.
    field->onBegin = [weak = weakSelf()](const std::string&, LoginContentType) {
        if (auto self = weak.lock()) self->emailFormView_->refresh();
    };
    field->onChange = [weak = weakSelf()](const std::string&, LoginContentType) {
        // An empty state replaces the last result, so an error about the old text doesn't stay
        // while the user corrects it. The form is activated first, so it already counts as in use
        // when the new state arrives.
        if (auto self = weak.lock()) self->emailFormView_->isActivated = true, self->setFormState({});
    };
    field->onEnd = [weak = weakSelf()](const std::string& text, LoginContentType) {
        // Validation waits until editing ends; a half-typed address such as "ann@" would otherwise
        // be judged on each key.
        if (auto self = weak.lock())
            self->setFormState(self->validator_.validate(text, LoginContentType::emailAddress));
    };
    field->onReturnKey = [weak = weakSelf()](const std::string&, LoginContentType) {
        if (auto self = weak.lock()) self->send();
    };
    emailFormView_ = LoginFormView::make(LoginContentType::emailAddress);
    emailFormView_->configure(ui::UIImage::named("icon_email"), field);
    // A form with an address handed in starts activated, an empty one waits for the first key or a
    // send.
    emailFormView_->isActivated = !email_.empty();
    sendButton_ = BottomButton::make();
    BottomButtonModel button;
    button.text = localized("base_send");
    button.backgroundColor = Palette::accent();
    // The same colour as the enabled state, so disabling the button doesn't change its background.
    button.disabledColor = Palette::accent();
    sendButton_->configure(button);
    sendButton_->addHighlightingGesture(GestureRecognizerType::button, [weak = weakSelf()] {
        if (auto self = weak.lock()) self->send();
    });
}

void ForgotPasswordViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(Palette::screenBackground());
    // The screen above shows only the back indicator.
    navigationItem().setBackButtonTitle(std::string());
    // Creates the three views the loop below dereferences, so it can't be moved after it.
    makeViews();
    for (const auto& item :
         std::vector<std::shared_ptr<ui::UIView>>{headerView_, emailFormView_, sendButton_}) {
        item->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(item);
    }
    const auto side = sideInset();
    // The views hang in a chain from the top: the form 40 points under the header, the button 24
    // points under the form. A form that grows by an error line thus pushes the button down, which
    // is the movement setFormState() animates.
    ui::NSLayoutConstraint::activate({
        headerView_->topAnchor().constraintEqualTo(root->topAnchor(), 32),
        headerView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        headerView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        emailFormView_->topAnchor().constraintEqualTo(headerView_->bottomAnchor(), 40),
        emailFormView_->leadingAnchor().constraintEqualTo(root->leadingAnchor(), side),
        emailFormView_->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -side),
        sendButton_->topAnchor().constraintEqualTo(emailFormView_->bottomAnchor(), 24),
        sendButton_->leadingAnchor().constraintEqualTo(root->leadingAnchor(), side),
        sendButton_->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -side),
    });
}

void ForgotPasswordViewController::viewDidAppear(bool animated) {
    ZovaStyledViewController::viewDidAppear(animated);
    // Focus is given on the first appearance only. Coming back from the e-mail sent screen doesn't
    // bring up the keyboard again.
    if (!firstAppear_) return;
    firstAppear_ = false;
    emailFormView_->becomeFirstResponder();
}

void ForgotPasswordViewController::viewWillDisappear(bool animated) {
    ZovaStyledViewController::viewWillDisappear(animated);
    // Ends editing in whichever field has the focus, so the keyboard doesn't stay up over the next
    // screen.
    view()->endEditing(true);
}

void ForgotPasswordViewController::setFormState(const LoginFormState& state) {
    // Typing sets a state on every key: only a changed error line moves what lies below it.
    if (!emailFormView_->setState(state)) return;
    std::weak_ptr<ForgotPasswordViewController> weak = weakSelf();
    // The constraints have changed by now but the frames have not. Laying out inside the animation
    // block makes the views glide to their new places over 0.3 seconds instead of jumping there at
    // the next layout pass.
    ui::UIView::animate(0.3, [weak] {
        if (auto self = weak.lock()) self->view()->layoutIfNeeded();
    });
}

// Only a valid address is sent, as typed; the answer comes back to a screen that still exists.
void ForgotPasswordViewController::send() {
    // The user may send without having typed, so the form is activated here as well as in the
    // change handler.
    emailFormView_->isActivated = true;
    // Copied once and used throughout: the text that is validated is the text that is sent and
    // later shown on the next screen, even if the field is edited while the request runs.
    const auto text = emailFormView_->text();
    const auto result = validator_.validate(text, LoginContentType::emailAddress);
    // Shown before the check below, so a refused address leaves its reason on the form.
    setFormState(result);
    if (result.kind != LoginFormState::Kind::valid || !dependencies_.service) return;
    // Comes after the early return, so an invalid address or an absent service never leaves a
    // loader on the screen.
    if (dependencies_.showWindowLoader) dependencies_.showWindowLoader();
    dependencies_.service->sendPasswordReset(
        text, [weak = weakSelf(), text](std::expected<void, AuthError> sent) {
            auto self = weak.lock();
            if (!self) return;
            // Hidden ahead of the branch on the result, so success and failure both clear it.
            if (self->dependencies_.hideWindowLoader) self->dependencies_.hideWindowLoader();
            // The service's message appears on the form like a validation error, and the user
            // stays here to correct the address or send again. The next edit clears it.
            if (!sent) return self->setFormState(LoginFormState::invalid(sent.error().localizedMessage()));
            if (self->dependencies_.logResetSent) self->dependencies_.logResetSent();
            // The new screen gets the captured text, not the field's present content, and the same
            // router, so its events reach the same owner. Without a navigation controller nothing
            // is pushed, though the mail has been requested.
            if (auto navigation = self->navigationController())
                navigation->pushViewController(
                    EmailSentViewController::make(text, self->router_, self->dependencies_), true);
        });
}

}  // namespace zova
