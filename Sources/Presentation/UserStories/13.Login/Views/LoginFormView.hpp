#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/13.Login/Presenter/LoginForms.hpp"
#include "Presentation/UserStories/13.Login/Views/LoginTextField.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// One form of the sign-in screens: a rounded box with a text field and an optional icon, and an
// error line under it. An error shows only once the form was activated (typed into, or touched
// by a submit); the border and the icon follow focus and error.
class LoginFormView : public ui::UIView {
public:
    static constexpr ui::CGFloat boxHeight = 50;
    static constexpr ui::CGFloat iconSide = 16;
    static constexpr ui::CGFloat errorSpacing = 8;
    static constexpr double stateAnimation = 0.3;

    struct Private {};
    LoginFormView(Private, LoginContentType type);
    static std::shared_ptr<LoginFormView> make(LoginContentType type);

    // The first call puts the field into the box; later calls keep the box's content.
    void configure(std::optional<ui::UIImage> icon, std::shared_ptr<LoginTextField> field);

    LoginContentType type() const { return type_; }
    const std::shared_ptr<LoginTextField>& textField() const { return textField_; }
    std::string text() const { return textField_ ? textField_->formValue() : std::string(); }
    const LoginFormState& state() const { return state_; }
    // Whether the error line changed (and the form wants a layout).
    bool setState(const LoginFormState& state);
    bool isActivated = false;
    bool showsError() const { return isActivated && state_.kind == LoginFormState::Kind::invalid; }
    const std::shared_ptr<ui::UILabel>& errorLabel() const { return errorLabel_; }
    const std::shared_ptr<ui::UIView>& roundedView() const { return roundedView_; }

    bool isEditing() const { return textField_ && textField_->isFirstResponder(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void refresh();

    void layoutSubviews() override;

protected:
    void build();

private:
    LoginContentType type_;
    LoginFormState state_;
    std::shared_ptr<ui::UIView> roundedView_;
    std::shared_ptr<ui::UIImageView> iconImageView_;
    std::shared_ptr<ui::UILabel> errorLabel_;
    std::shared_ptr<LoginTextField> textField_;
    std::shared_ptr<ui::NSLayoutConstraint> errorTop_;

    void updateBorder();
    void updateIconTint();
    bool updateErrorLabel();
};

}  // namespace zova
