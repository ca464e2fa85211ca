#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/13.Login/Presenter/LoginForms.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UITextField.hpp"

namespace zova {

// One text entry of the sign-in screens. Keyboard, autofill kind and secure entry follow its
// content type; the text sits right of the optional icon; editing events come out as callbacks
// with the text and the content type. A password's text is never written anywhere but the
// field (its description shows bullets).
class LoginTextField : public ui::UITextField {
public:
    static constexpr ui::CGFloat leftImagePadding = 16;
    static constexpr ui::CGFloat textPadding = 12;
    static constexpr ui::CGFloat height = 50;
    static constexpr ui::CGFloat eyePressScale = 0.8;
    static constexpr double eyeFade = 0.15;

    using Callback = std::function<void(const std::string& text, LoginContentType type)>;
    struct ConfigurationModel {
        std::optional<std::string> text;
        std::optional<std::string> placeholder;
        LoginContentType contentType = LoginContentType::name;
        ui::UIReturnKeyType returnKeyType = ui::UIReturnKeyType::next;
    };

    LoginTextField();
    static std::shared_ptr<LoginTextField> make();

    void configure(const ConfigurationModel& model);
    LoginContentType contentType() const { return contentType_; }
    // The icon's tint: the accent, or red while its form shows an error.
    virtual void updateLeftViewTint(bool active);
    // What the form reports and checks: the text (a phone field: the whole international number).
    virtual std::string formValue() const { return text(); }

    Callback onBegin;
    Callback onChange;
    Callback onEnd;
    Callback onReturnKey;

    ui::CGRect textRect(const ui::CGRect& bounds) const override;
    ui::CGRect leftViewRect(const ui::CGRect& bounds) const override;
    ui::CGRect rightViewRect(const ui::CGRect& bounds) const override;

    // A password field's show/hide button: seen only while there is text; a tap flips secure entry.
    const std::shared_ptr<ui::UIImageView>& eyeButton();
    void togglePasswordSecurity();
    // Brings the eye's visibility up to date (after text set in code).
    void updateEye();

private:
    LoginContentType contentType_ = LoginContentType::name;
    std::shared_ptr<ui::UIImageView> eyeButton_;

protected:
    void connect();
    void call(const Callback& callback);
};

}  // namespace zova
