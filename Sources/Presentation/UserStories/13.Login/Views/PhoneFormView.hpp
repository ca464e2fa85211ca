#pragma once

#include <memory>

#include "Presentation/UserStories/13.Login/Views/LoginFormView.hpp"
#include "Presentation/UserStories/13.Login/Views/PhoneTextField.hpp"

namespace zova {

// The login form of a phone number: a form box without icon around a phone field, whose value
// is the whole number and whose flag takes the red ring while the form shows an error.
class PhoneFormView : public LoginFormView {
public:
    explicit PhoneFormView(Private);
    static std::shared_ptr<PhoneFormView> make(std::shared_ptr<PhoneTextField> field);

    std::shared_ptr<PhoneTextField> phoneTextField() const;
};

}  // namespace zova
