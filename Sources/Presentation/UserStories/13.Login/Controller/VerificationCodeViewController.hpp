#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/Views/Headers/HeaderView.hpp"
#include "Presentation/UserStories/13.Login/Views/LoginFormView.hpp"
#include "phonenumbers/PhoneNumber.hpp"
#include "ui/UIButton.hpp"
#include "ui/UILabel.hpp"

namespace zova {

// The screen after a code was texted to a number: it names the number, takes the six-digit
// code in one field and submits it once six characters are in, counts down before it offers to
// send the code again, and reports everything through `output`. Its owner verifies or resends
// and then unblocks it, shows an error on its code form or offers the resend at once.
class VerificationCodeViewController : public ZovaStyledViewController {
public:
    static constexpr int codeLength = 6;
    static constexpr int countdownSeconds = 59;
    static constexpr ui::CGFloat outerSpacing = 40;
    static constexpr ui::CGFloat innerSpacing = 10;
    static constexpr ui::CGFloat headerOverlap = 44;
    static constexpr ui::CGFloat phoneSideInset = 24;
    static constexpr ui::CGFloat padSideInset = 80;
    static constexpr ui::CGFloat resendLabelHeight = 28;
    static constexpr ui::CGFloat resendFontSize = 13;
    static constexpr ui::CGFloat subtitleFontSize = 17;
    static constexpr ui::CGFloat headerSpacing = 12;

    struct OutputEvent {
        enum class Kind { next, sendCode, cancel };
        Kind kind = Kind::next;
        std::string code;  // with `next`
    };

    struct Private {};
    VerificationCodeViewController(Private, phonenumbers::PhoneNumber phoneNumber);
    static std::shared_ptr<VerificationCodeViewController> make(phonenumbers::PhoneNumber phoneNumber);

    std::function<void(const OutputEvent&)> output;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void updateCodeFormState(const LoginFormState& state);
    void unblock();
    void showResendNow();
    void resendButtonAction();
    // A change of the code field's text; false refuses it (blocked, or longer than a code).
    bool shouldChangeCode(ui::NSRange range, std::string_view replacement);
    void codeChanged();
    void returnKeyPressed();
    // A whole code from outside (the texted code's link, as autofill would): filled in and sent
    // when the screen waits for one and it is a code of the right length; false otherwise.
    bool fillOneTimeCode(const std::string& code);

    int remainingTimerSeconds() const { return remainingTimerSeconds_; }
    bool isBlocking() const { return isBlocking_; }
    const std::shared_ptr<HeaderView>& headerView() const { return headerView_; }
    const std::shared_ptr<LoginFormView>& codeFormView() const { return codeFormView_; }
    const std::shared_ptr<ui::UILabel>& resendLabel() const { return resendLabel_; }
    const std::shared_ptr<ui::UIButton>& resendButton() const { return resendButton_; }
    const std::shared_ptr<ui::UIView>& resendButtonContainer() const { return resendButtonContainer_; }
    const std::shared_ptr<ui::UIView>& blockingView() const { return blockingView_; }
    // "0:59" … "0:01".
    static std::string timeText(int seconds);
    // A code of digits (of any script) and spaces as its ASCII digits; any other text as typed.
    static std::string normalizedCode(const std::string& code);

private:
    class CodeFieldDelegate;
    phonenumbers::PhoneNumber phoneNumber_;
    int remainingTimerSeconds_ = 0;
    bool firstWillAppear_ = true;
    bool isBlocking_ = false;
    std::shared_ptr<CodeFieldDelegate> fieldDelegate_;
    std::shared_ptr<HeaderView> headerView_;
    std::shared_ptr<ui::UIView> blockingView_;
    std::shared_ptr<LoginFormView> codeFormView_;
    std::shared_ptr<ui::UILabel> resendLabel_;
    std::shared_ptr<ui::UIButton> resendButton_;
    std::shared_ptr<ui::UIView> resendButtonContainer_;

    std::weak_ptr<VerificationCodeViewController> weakSelf();
    void makeViews();
    void makeConstraints();
    void makeCodeForm();
    ui::NSAttributedString subtitle() const;
    void startCountdown();
    void scheduleTick();
    void tickTimer();
    void showCountdown();
    void submit(const std::string& code);
    void block();
};

}  // namespace zova
