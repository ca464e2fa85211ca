#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/13.Login/Views/LoginFormView.hpp"
#include "Presentation/UserStories/13.Login/Views/PhoneTextField.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

// What the forms report: a text change, and the end of editing (by the return key or not).
struct LoginFormsOutput {
    std::function<void(LoginContentType)> textChanged;
    std::function<void(LoginContentType, const std::string& text, bool returnKey)> editingEnded;
    // The flag of a phone field was tapped: the country picker is offered for it.
    std::function<void(const std::shared_ptr<PhoneTextField>&)> chooseCountry;
};

// The account's values the forms start from.
struct LoginFormsInitialTexts {
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> phone;
};

// The forms of the current login state in a vertical stack (16 apart). The module's forms are
// made once, one per slot, and shared by the states' lists; a state change hides the forms that
// leave and fades in the ones that arrive. Lookups work on the shown forms only.
class LoginFormsView : public ui::UIView {
public:
    static constexpr ui::CGFloat spacing = 16;

    struct Private {};
    explicit LoginFormsView(Private);
    static std::shared_ptr<LoginFormsView> make(LoginFormsInitialTexts texts);

    LoginFormsOutput output;

    void show(const std::vector<LoginFormSlot>& slots, double duration);
    // The placeholders of the change states whose account field is still empty.
    void setPlaceholder(LoginFormSlot slot, const std::string& placeholder);
    std::vector<std::shared_ptr<LoginFormView>> shownForms() const;
    std::shared_ptr<LoginFormView> shownForm(LoginContentType type) const;
    const std::shared_ptr<LoginFormView>& form(LoginFormSlot slot) { return forms_[slot]; }
    void focusNextForm();
    bool hasFirstResponder() const;

private:
    std::shared_ptr<ui::UIStackView> stack_;
    std::map<LoginFormSlot, std::shared_ptr<LoginFormView>> forms_;

    void build(const LoginFormsInitialTexts& texts);
    std::shared_ptr<LoginFormView> makeForm(LoginFormSlot slot, std::optional<std::string> text);
    std::shared_ptr<LoginFormView> makePhoneForm(std::optional<std::string> text);
    void connect(LoginTextField& field);
};

}  // namespace zova
