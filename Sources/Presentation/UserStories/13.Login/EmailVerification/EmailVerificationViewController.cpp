/*
 * Runs the step that confirms an e-mail address, from asking the service for the mail to passing
 * on the news that the address is verified. make() starts watching the app's background and
 * foreground changes, and viewDidLoad() builds the views. Both the screen's appearance and a
 * return to the foreground lead to requestVerificationEmail(), where a flag lets one request
 * through. Results leave through the router, and the owner decides what happens to the screen.
 * Callbacks hold the controller weakly, so one that fires late finds nothing and does nothing.
 */
#include "Presentation/UserStories/13.Login/EmailVerification/EmailVerificationViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/13.Login/EmailVerification/MailAppChooser.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/StringFormat.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIApplication.hpp"

namespace zova {

EmailVerificationViewController::EmailVerificationViewController(Private, Dependencies dependencies)
    : dependencies_(std::move(dependencies)) {}

std::shared_ptr<EmailVerificationViewController> EmailVerificationViewController::make(
    Dependencies dependencies) {
    // Observing waits until the shared pointer exists: weakSelf() needs an owner, and inside the
    // constructor there is none yet.
    auto controller = std::make_shared<EmailVerificationViewController>(Private{}, std::move(dependencies));
    controller->observeApplication();
    return controller;
}

std::weak_ptr<EmailVerificationViewController> EmailVerificationViewController::weakSelf() {
    // shared_from_this() yields a base class pointer, hence the cast. It throws when no shared_ptr
    // owns the controller, so this must not be called from the constructor.
    return std::static_pointer_cast<EmailVerificationViewController>(shared_from_this());
}

std::string EmailVerificationViewController::email() const {
    // Asked anew on each call, so a report to the router carries the address the account has at
    // that moment. Without a provider it is empty.
    return dependencies_.email ? dependencies_.email() : std::string();
}

// Leaving for a mail app is told every time; coming back asks for the mail once more (nothing
// happens when it was already asked for).
void EmailVerificationViewController::observeApplication() {
    // An injected centre takes precedence over the process-wide one, so notifications can be
    // posted to this screen separately.
    auto center = dependencies_.notifications ? dependencies_.notifications
                                              : foundation::NotificationCenter::defaultCenter();
    std::weak_ptr<EmailVerificationViewController> weak = weakSelf();
    observers_.push_back(center->addObserver(
        ui::UIApplication::didEnterBackgroundNotification, [weak](const foundation::Notification&) {
            auto self = weak.lock();
            if (self && self->dependencies_.router)
                self->dependencies_.router->send(
                    {EmailVerificationRouter::OutputEvent::Kind::openedMail, self->email()});
        }));
    observers_.push_back(center->addObserver(
        ui::UIApplication::willEnterForegroundNotification, [weak](const foundation::Notification&) {
            const auto delay = std::chrono::duration_cast<foundation::Duration>(
                std::chrono::duration<double>(foregroundRecheck));
            // The screen may be gone before the half second is over, so the delayed block locks
            // the weak pointer again instead of holding the controller.
            foundation::DispatchQueue::main()->asyncAfter(delay, [weak] {
                if (auto self = weak.lock()) self->requestVerificationEmail();
            });
        }));
}

void EmailVerificationViewController::makeViews() {
    imageView_ = ui::UIImageView::make(ui::UIImage::named("email_sent_image"));
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    headerView_ = HeaderView::make();
    HeaderView::ConfigurationModel header;
    header.title = localized("login_verify_email");
    // The address is read while the views are built, so a later change of account address doesn't
    // alter this text.
    header.attributedSubtitle = MailAppChooser::confirmationSubtitle(email());
    header.spacing = 12;
    header.forceWithoutNotchState = true;
    headerView_->configure(header);
    mailButton_ = BottomButton::make();
    // Needs mailButton_ to exist, and is the first use of emailClients(), which looks up the
    // installed apps here.
    configureMailButton();
    // The controller owns the button and the button keeps this closure, so a strong capture would
    // form a cycle and neither would be freed.
    mailButton_->addHighlightingGesture(GestureRecognizerType::button, [weak = weakSelf()] {
        if (auto self = weak.lock()) self->showMailAppChooser();
    });
    notNowButton_ = BottomButton::make();
    BottomButtonModel notNow;
    notNow.text = localized("auth_email_verification_open_mailapp_button_secondary_text");
    notNow.textColor = Palette::muted();
    notNowButton_->configure(notNow);
    notNowButton_->addHighlightingGesture(GestureRecognizerType::button, [weak = weakSelf()] {
        auto self = weak.lock();
        // Declining is only reported; the controller does not close itself. The address stays
        // empty because it belongs to openedMail.
        if (self && self->dependencies_.router)
            self->dependencies_.router->send({EmailVerificationRouter::OutputEvent::Kind::cancel, {}});
    });
}

void EmailVerificationViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(Palette::screenBackground());
    // Must come before the loop below, which dereferences the four views it creates.
    makeViews();
    for (const auto& item :
         std::vector<std::shared_ptr<ui::UIView>>{imageView_, headerView_, mailButton_, notNowButton_}) {
        // Left on, the autoresizing mask would be turned into constraints of its own that clash
        // with those activated below.
        item->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(item);
    }
    const auto side = KitDevice::isPad() ? padSideInset : phoneSideInset;
    auto& safe = root->safeAreaLayoutGuide();
    // Activated after the views are added, because constraints between views need a common
    // ancestor. The image is centred and at most the root's width less both side insets: 390
    // points on a phone leave 390 - 2 * 24 = 342. The buttons are stacked from the bottom up, with
    // "not now" 14 points above the safe area and the mail button 8 points above that.
    ui::NSLayoutConstraint::activate({
        imageView_->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        imageView_->centerYAnchor().constraintEqualTo(root->centerYAnchor()),
        imageView_->widthAnchor().constraintLessThanOrEqualTo(root->widthAnchor(), 1, -2 * side),
        headerView_->topAnchor().constraintEqualTo(root->topAnchor()),
        headerView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        headerView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        notNowButton_->bottomAnchor().constraintEqualTo(safe.bottomAnchor(), -bottomInset),
        mailButton_->bottomAnchor().constraintEqualTo(notNowButton_->topAnchor(), -8),
        mailButton_->leadingAnchor().constraintEqualTo(root->leadingAnchor(), side),
        mailButton_->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -side),
        notNowButton_->leadingAnchor().constraintEqualTo(root->leadingAnchor(), side),
        notNowButton_->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -side),
    });
}

void EmailVerificationViewController::viewDidAppear(bool animated) {
    ZovaStyledViewController::viewDidAppear(animated);
    // Runs on each appearance, also when the user comes back from a screen that covered this one;
    // the flag in the request makes the repeats harmless.
    requestVerificationEmail();
}

// Asked once for the screen's life: a failure is shown and not retried from here.
void EmailVerificationViewController::requestVerificationEmail() {
    if (isSentEmail_) return;
    // Raised before the call and not in its answer, so a second appearance or a return to the
    // foreground while the request is under way doesn't send another mail. isSentEmail() therefore
    // means that the mail was asked for, not that it went out.
    isSentEmail_ = true;
    if (!dependencies_.service) return;
    std::weak_ptr<EmailVerificationViewController> weak = weakSelf();
    dependencies_.service->sendEmailVerification([weak](std::expected<void, AuthError> sent) {
        auto self = weak.lock();
        if (!self) return;
        // A failed request ends here with its message shown, and the subscription below is made
        // only after a successful one.
        if (!sent) {
            if (self->dependencies_.hideWindowLoader) self->dependencies_.hideWindowLoader();
            if (self->dependencies_.showError) self->dependencies_.showError(sent.error().localizedMessage());
            return;
        }
        // Stored in the controller so that the subscription outlives this callback. Its closure
        // captures the weak pointer again, as a strong one held in cancellables_ would keep the
        // controller alive through its own member.
        self->cancellables_.push_back(self->dependencies_.service->emailVerified().sink([weak](
                                                                                            reactive::Void) {
            auto alive = weak.lock();
            if (alive && alive->dependencies_.router)
                alive->dependencies_.router->send({EmailVerificationRouter::OutputEvent::Kind::verified, {}});
        }));
    });
}

const std::vector<EmailClient>& EmailVerificationViewController::emailClients() {
    // Looked up once and kept. The optional tells "not looked up yet" from "none found", so an
    // empty result isn't searched for again. An app installed while the screen is open doesn't
    // appear in the list.
    if (!emailClients_) emailClients_ = mailApps().installed();
    return *emailClients_;
}

void EmailVerificationViewController::configureMailButton() {
    // The button's model is made from the same cached list the chooser gets, so the two agree on
    // which apps there are.
    mailButton_->configure(MailAppChooser::mailButtonModel(emailClients()));
}

void EmailVerificationViewController::showMailAppChooser() {
    // The choice may arrive after the screen has gone, in which case no app is opened.
    MailAppChooser::show(shared_from_this(), emailClients(), [weak = weakSelf()](const EmailClient& client) {
        if (auto self = weak.lock()) self->openMailApp(client);
    });
}

void EmailVerificationViewController::openMailApp(const EmailClient& client) { mailApps().open(client); }

MailAppChooser::MailApps EmailVerificationViewController::mailApps() const {
    // The members are filled by position, so this order has to follow the fields of MailApps.
    return {dependencies_.canOpenURL, dependencies_.openURL, dependencies_.desktopMailPrograms,
            dependencies_.openDesktopMailProgram};
}

}  // namespace zova
