#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/15.Login/Views/LoginFormView.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

// What the forms report: a text change, and the end of editing (by the return key or not).
struct LoginFormsOutput {
    std::function<void(LoginContentType)> textChanged;
    std::function<void(LoginContentType, const std::string& text, bool returnKey)> editingEnded;
};

// The forms of the current login state in a vertical stack (16 apart). The module's forms are
// made once, one per slot, and shared by the states' lists; a state change hides the forms that
// leave and fades in the ones that arrive. Lookups work on the shown forms only.
class LoginFormsView : public ui::UIView {
public:
    static constexpr ui::CGFloat spacing = 16;

    struct Private {};
    explicit LoginFormsView(Private);
    // `accountName` / `accountEmail`: the initial texts of the name and e-mail forms.
    static std::shared_ptr<LoginFormsView> make(std::optional<std::string> accountName,
                                                std::optional<std::string> accountEmail);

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

    void build(std::optional<std::string> accountName, std::optional<std::string> accountEmail);
    std::shared_ptr<LoginFormView> makeForm(LoginFormSlot slot, std::optional<std::string> text);
};

}  // namespace zova
