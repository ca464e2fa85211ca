#pragma once

#include <memory>
#include <string>

#include "ui/NSMutableAttributedString.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The "or" separator between the forms and the provider buttons: a short line, the word, a
// short line; always 120 by 20 points.
class OrView : public ui::UIView {
public:
    static constexpr ui::CGSize size{120, 20};
    static constexpr ui::CGFloat lineWidth = 34;
    struct Private {};
    explicit OrView(Private);
    static std::shared_ptr<OrView> make();
    ui::CGSize intrinsicContentSize() const override { return size; }
    const std::shared_ptr<ui::UILabel>& label() const { return label_; }

private:
    std::shared_ptr<ui::UILabel> label_;
    void build();
};

// The one-line switch between logging in and signing up (48 high, centred text); its owner
// gives it the text and the tap action.
class LoginSignInSignUpView : public ui::UIView {
public:
    static constexpr ui::CGFloat height = 48;
    struct Private {};
    explicit LoginSignInSignUpView(Private);
    static std::shared_ptr<LoginSignInSignUpView> make();
    void configure(const ui::NSAttributedString& text);
    const std::shared_ptr<ui::UILabel>& label() const { return label_; }

private:
    std::shared_ptr<ui::UILabel> label_;
};

// The "Forgot your password?" link under the log-in forms: 18 high, accent text, left-aligned.
class LoginForgotPasswordView : public ui::UIView {
public:
    static constexpr ui::CGFloat height = 18;
    struct Private {};
    explicit LoginForgotPasswordView(Private);
    static std::shared_ptr<LoginForgotPasswordView> make();
    const std::shared_ptr<ui::UILabel>& label() const { return label_; }

private:
    std::shared_ptr<ui::UILabel> label_;
};

// The account-availability line of a localisation key: muted text with the "**" part bold in
// the text colour.
ui::NSMutableAttributedString accountAvailabilityText(const std::string& key);

}  // namespace zova
