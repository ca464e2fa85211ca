/*
 * Lets the user type the texted code and reports it, or a request for a new one, through output.
 * The field's changes arrive in codeChanged(), which submits as soon as the text has codeLength
 * characters; codes from outside enter through fillOneTimeCode() and take the same path.
 * Submitting and resending block the screen, and it stays blocked until the owner calls unblock().
 * Beside this a countdown of one-second ticks on the main queue decides whether the waiting label
 * or the resend button is visible.
 */
#include "Presentation/UserStories/13.Login/Controller/VerificationCodeViewController.hpp"

#include <algorithm>
#include <chrono>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/13.Login/Views/AttributedTextHelpers.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/StringFormat.hpp"
#include "phonenumbers/PhoneNumberUtility.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIStackView.hpp"

namespace zova {
namespace {

constexpr auto tickInterval = std::chrono::seconds(1);
constexpr double stateAnimation = 0.3;
constexpr std::size_t longestCodeText = 64;

// Characters, not bytes; spaces (ASCII and ideographic) left out.
std::size_t visibleCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == ' ' || byte == '\t') continue;
        // The ideographic space is three bytes in UTF-8: two are skipped here and the third by the
        // loop's own step. Near the end compare() takes only the bytes that are left, so it cannot
        // read past the text.
        if (text.compare(i, 3, "\u3000") == 0) {
            i += 2;
            continue;
        }
        // Continuation bytes have the form 10xxxxxx, so counting the others gives one per code
        // point. A two-byte Arabic digit counts once, and "12 34" gives 4.
        if ((byte & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Counts code points like visibleCharacters(), but spaces count too: "12 34" gives 5 here.
std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

// Passes the field's edits on to shouldChangeCode(). The screen owns this object and is held
// weakly in return, so the two form no cycle; once the screen is gone, edits are refused.
class VerificationCodeViewController::CodeFieldDelegate final : public ui::UITextFieldDelegate {
public:
    explicit CodeFieldDelegate(std::weak_ptr<VerificationCodeViewController> screen)
        : screen_(std::move(screen)) {}
    bool shouldChangeCharactersIn(ui::UITextField&, ui::NSRange range,
                                  std::string_view replacement) override {
        auto screen = screen_.lock();
        return screen ? screen->shouldChangeCode(range, replacement) : false;
    }

private:
    std::weak_ptr<VerificationCodeViewController> screen_;
};

VerificationCodeViewController::VerificationCodeViewController(Private, phonenumbers::PhoneNumber phoneNumber)
    : phoneNumber_(phoneNumber) {}

std::shared_ptr<VerificationCodeViewController> VerificationCodeViewController::make(
    phonenumbers::PhoneNumber phoneNumber) {
    // The screen has to be owned by a shared_ptr from the start, since weakSelf() relies on
    // shared_from_this(), which throws std::bad_weak_ptr on an object without one.
    return std::make_shared<VerificationCodeViewController>(Private{}, phoneNumber);
}

std::weak_ptr<VerificationCodeViewController> VerificationCodeViewController::weakSelf() {
    return std::static_pointer_cast<VerificationCodeViewController>(shared_from_this());
}

// The minutes are a fixed 0, so this is for values from 0 to 59; 9 gives "0:09".
std::string VerificationCodeViewController::timeText(int seconds) {
    return foundation::formatString("0:%02d", seconds);
}

// Turns a text made of digits and spaces into plain ASCII digits: "12 34 5" has 5 visible
// characters and yields the 5 digits "12345". A visible character that dialableCharacters() leaves
// out makes the two counts differ, and the text then comes back untouched, as it does when empty
// or starting with a plus.
std::string VerificationCodeViewController::normalizedCode(const std::string& code) {
    const auto dialable = phonenumbers::PhoneNumberUtility::dialableCharacters(code, longestCodeText);
    const bool digitsOnly =
        !dialable.empty() && dialable.front() != '+' && visibleCharacters(code) == dialable.size();
    return digitsOnly ? dialable : code;
}

void VerificationCodeViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(Palette::screenBackground());
    makeViews();
    makeConstraints();
    // Comes last, because it shows and hides the label and the resend container that makeViews()
    // creates.
    startCountdown();
}

void VerificationCodeViewController::makeCodeForm() {
    auto field = LoginTextField::make();
    field->configure(
        {std::nullopt, std::nullopt, LoginContentType::verificationCode, ui::UIReturnKeyType::done});
    // Kept in a member, so the delegate lives as long as the screen and does not depend on the
    // field to hold it.
    fieldDelegate_ = std::make_shared<CodeFieldDelegate>(weakSelf());
    field->delegate = fieldDelegate_;
    // The callbacks hold the screen weakly, because the screen owns the field through
    // codeFormView_.
    field->onChange = [weak = weakSelf()](const std::string&, LoginContentType) {
        if (auto self = weak.lock()) self->codeChanged();
    };
    field->onReturnKey = [weak = weakSelf()](const std::string&, LoginContentType) {
        if (auto self = weak.lock()) self->returnKeyPressed();
    };
    codeFormView_ = LoginFormView::make(LoginContentType::verificationCode);
    codeFormView_->configure(std::nullopt, field);
    // Errors show at once: the owner's answer comes after the code is in.
    codeFormView_->isActivated = true;
}

void VerificationCodeViewController::makeViews() {
    headerView_ = HeaderView::make();
    HeaderView::ConfigurationModel header;
    header.title = localized("login_securitycode_title");
    header.attributedSubtitle = subtitle();
    header.spacing = headerSpacing;
    header.forceWithoutNotchState = true;
    headerView_->configure(header);
    makeCodeForm();
    resendButton_ = ui::UIButton::make(ui::UIButtonType::custom);
    resendButton_->setTitle(localized("auth_phone_code_send_again"), ui::UIControlState::normal);
    resendButton_->setTitleColor(Palette::accent(), ui::UIControlState::normal);
    resendButton_->titleLabel()->setFont(Fonts::regular(resendFontSize));
    resendButton_->addTarget(
        [weak = weakSelf()](ui::UIControl&) {
            if (auto self = weak.lock()) self->resendButtonAction();
        },
        ui::UIControlEvents::touchUpInside);
    resendButtonContainer_ = ui::UIView::make();
    resendLabel_ = ui::UILabel::make();
    resendLabel_->setFont(Fonts::regular(resendFontSize));
    resendLabel_->setTextColor(Palette::muted());
    resendLabel_->setNumberOfLines(0);
    // A clear cover over the whole screen. As in UIKit, a view at alpha 0 gets no touches, while
    // at alpha 1 it takes them before the views below; block() and unblock() switch between the
    // two.
    blockingView_ = ui::UIView::make();
    blockingView_->setBackgroundColor(ui::UIColor::clear());
    blockingView_->setAlpha(0);
}

void VerificationCodeViewController::makeConstraints() {
    const auto& root = view();
    const ui::CGFloat side = KitDevice::isPad() ? padSideInset : phoneSideInset;
    auto content = ui::UIView::make();
    auto inner = ui::UIStackView::make({codeFormView_, resendButtonContainer_, resendLabel_});
    inner->setAxis(ui::NSLayoutConstraintAxis::vertical);
    inner->setSpacing(innerSpacing);
    auto outer = ui::UIStackView::make({headerView_, content});
    outer->setAxis(ui::NSLayoutConstraintAxis::vertical);
    outer->setSpacing(outerSpacing);
    for (const auto& item :
         std::vector<std::shared_ptr<ui::UIView>>{inner, outer, resendButton_, blockingView_})
        item->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(inner);
    resendButtonContainer_->addSubview(resendButton_);
    root->addSubview(outer);
    // Added after the content, so it lies on top and can catch the touches meant for it.
    root->addSubview(blockingView_);
    auto& safe = root->safeAreaLayoutGuide();
    // Activated only after the views are in the tree, since a constraint needs a common ancestor
    // for both its ends. The outer stack is fixed at the top and merely limited at the bottom, so
    // the content keeps its own height instead of being stretched.
    ui::NSLayoutConstraint::activate({
        outer->topAnchor().constraintEqualTo(safe.topAnchor(), -headerOverlap),
        outer->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        outer->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        outer->bottomAnchor().constraintLessThanOrEqualTo(safe.bottomAnchor()),
        inner->topAnchor().constraintEqualTo(content->topAnchor()),
        inner->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
        inner->leadingAnchor().constraintEqualTo(content->leadingAnchor(), side),
        inner->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -side),
        resendButton_->leadingAnchor().constraintEqualTo(resendButtonContainer_->leadingAnchor()),
        resendButton_->topAnchor().constraintEqualTo(resendButtonContainer_->topAnchor()),
        resendButton_->bottomAnchor().constraintEqualTo(resendButtonContainer_->bottomAnchor()),
        resendLabel_->heightAnchor().constraintEqualToConstant(resendLabelHeight),
        blockingView_->topAnchor().constraintEqualTo(root->topAnchor()),
        blockingView_->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        blockingView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        blockingView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
    });
}

// The number in its international form, in bold inside the sentence.
ui::NSAttributedString VerificationCodeViewController::subtitle() const {
    const auto number = phonenumbers::PhoneNumberUtility::shared().format(
        phoneNumber_, phonenumbers::NumberFormat::international);
    ui::NSMutableAttributedString text(
        foundation::formatString(localized("login_securitycode_subtitle"), number),
        {.font = Fonts::regular(subtitleFontSize), .foregroundColor = Palette::text()});
    // Given the very string that was formatted into the sentence, so the bold part matches
    // whatever form the number takes.
    setFont(text, Fonts::bold(subtitleFontSize), {number});
    return text;
}

// --- countdown ------------------------------------------------------------------------------

void VerificationCodeViewController::startCountdown() {
    // Used for the first code and after each resend, so both wait the full time.
    remainingTimerSeconds_ = countdownSeconds;
    showCountdown();
    scheduleTick();
}

void VerificationCodeViewController::scheduleTick() {
    // Each tick plans just one successor, and the weak pointer lets the chain end by itself when
    // the screen is gone.
    foundation::DispatchQueue::main()->asyncAfter(tickInterval, [weak = weakSelf()] {
        if (auto self = weak.lock()) self->tickTimer();
    });
}

void VerificationCodeViewController::tickTimer() {
    // Zero is never displayed. Starting from 3, the first two ticks show 2 and 1, and the third
    // reaches the lines below, which swap the label for the button.
    if (remainingTimerSeconds_ > 1) {
        --remainingTimerSeconds_;
        showCountdown();
        scheduleTick();
        return;
    }
    resendButtonContainer_->setHidden(false);
    resendLabel_->setHidden(true);
}

void VerificationCodeViewController::showCountdown() {
    resendButtonContainer_->setHidden(true);
    resendLabel_->setHidden(false);
    resendLabel_->setText(foundation::formatString(localized("login_securitycode_seconds_helptext"),
                                                   timeText(remainingTimerSeconds_)));
}

void VerificationCodeViewController::showResendNow() {
    // With 0 left, a tick still pending takes the finishing branch and does not bring the label
    // back.
    remainingTimerSeconds_ = 0;
    resendButtonContainer_->setHidden(false);
    resendLabel_->setHidden(true);
}

void VerificationCodeViewController::resendButtonAction() {
    if (output) output({OutputEvent::Kind::sendCode, {}});
    // The wait starts over with the request, which also hides the button, so codes cannot be asked
    // for in quick succession.
    startCountdown();
    block();
}

// --- code entry -----------------------------------------------------------------------------

bool VerificationCodeViewController::shouldChangeCode(ui::NSRange range, std::string_view replacement) {
    // While an answer is awaited the text must stay the one that was sent, so edits are refused.
    if (isBlocking_ || !codeFormView_) return false;
    const auto& field = codeFormView_->textField();
    const auto& current = field->text();
    // Both values are cut to the text, the location first, so the subtraction cannot wrap below
    // zero and substr() cannot throw. For a text of 4 bytes, location 3 with length 5 becomes
    // length 1.
    const auto location = std::min<std::size_t>(range.location, current.size());
    const auto length = std::min<std::size_t>(range.length, current.size() - location);
    const auto candidate =
        current.substr(0, location) + std::string(replacement) + current.substr(location + length);
    const auto normalized = normalizedCode(candidate);
    // The length is measured after normalizing, so a code pasted with spaces between its digits is
    // not refused for them.
    if (characters(normalized) > static_cast<std::size_t>(codeLength)) return false;
    // Nothing to rewrite: the field makes the edit itself.
    if (normalized == candidate) return true;
    // Digits of another script or with spaces go in as the ASCII digits they are.
    field->setText(normalized);
    // As in UIKit, setting the text from code raises no editing event, so it is sent by hand;
    // without it codeChanged() would miss the edit. Returning false then keeps the field from
    // inserting the replacement a second time.
    field->sendActions(ui::UIControlEvents::editingChanged);
    return false;
}

void VerificationCodeViewController::codeChanged() {
    // Any edit clears the error of the previous attempt before the new text is judged.
    updateCodeFormState({LoginFormState::Kind::valid, {}});
    const auto text = codeFormView_->text();
    // Submits on the exact length; shouldChangeCode() has already turned longer texts away.
    if (characters(text) == static_cast<std::size_t>(codeLength)) submit(text);
}

// Sends the text at whatever length it has, so a short code goes to the owner, who has to answer
// it.
void VerificationCodeViewController::returnKeyPressed() { submit(codeFormView_->text()); }

// Returns whether the code was taken. It is refused while blocked, before the views exist, or when
// it is not exactly codeLength digits.
bool VerificationCodeViewController::fillOneTimeCode(const std::string& code) {
    if (isBlocking_ || !codeFormView_) return false;
    const auto normalized = normalizedCode(code);
    // all_of is true for an empty text as well, so the length check below is what turns that away.
    // Once only ASCII digits are left, bytes and characters are the same number.
    const bool digits = std::ranges::all_of(normalized, [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || normalized.size() != static_cast<std::size_t>(codeLength)) return false;
    const auto& field = codeFormView_->textField();
    field->setText(normalized);
    // Leads to codeChanged(), so a filled code is submitted like a typed one, without a further
    // tap.
    field->sendActions(ui::UIControlEvents::editingChanged);
    return true;
}

void VerificationCodeViewController::submit(const std::string& code) {
    if (output) output({OutputEvent::Kind::next, normalizedCode(code)});
    block();
}

void VerificationCodeViewController::block() {
    // The flag and the cover work together: the flag refuses edits from the keyboard and filled
    // codes, the cover stops touches.
    isBlocking_ = true;
    blockingView_->setAlpha(1);
}

void VerificationCodeViewController::unblock() {
    isBlocking_ = false;
    // The flag can be cleared before the view is loaded, when there is no cover yet.
    if (blockingView_) blockingView_->setAlpha(0);
}

void VerificationCodeViewController::updateCodeFormState(const LoginFormState& state) {
    if (!codeFormView_) return;
    if (!codeFormView_->setState(state)) return;  // the error line as it was: nothing moves
    std::weak_ptr<VerificationCodeViewController> weak = weakSelf();
    ui::UIView::animate(stateAnimation, [weak] {
        if (auto self = weak.lock()) self->view()->layoutIfNeeded();
    });
}

// --- appearance -----------------------------------------------------------------------------

void VerificationCodeViewController::viewDidAppear(bool animated) {
    ZovaStyledViewController::viewDidAppear(animated);
    if (auto navigation = navigationController())
        navigation->interactivePopGestureRecognizer()->setEnabled(true);
    // The keyboard is raised on the first appearance only; on a later return the user decides
    // whether to type again.
    if (firstWillAppear_) {
        firstWillAppear_ = false;
        codeFormView_->becomeFirstResponder();
    }
    codeFormView_->refresh();
}

void VerificationCodeViewController::viewWillDisappear(bool animated) {
    ZovaStyledViewController::viewWillDisappear(animated);
    // Lets the keyboard go with the screen, so it does not stay up over the one that follows.
    if (isViewLoaded()) view()->endEditing(true);
}

}  // namespace zova
