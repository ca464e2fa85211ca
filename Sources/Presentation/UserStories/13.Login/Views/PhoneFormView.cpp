#include "Presentation/UserStories/13.Login/Views/PhoneFormView.hpp"

namespace zova {

PhoneFormView::PhoneFormView(Private tag) : LoginFormView(tag, LoginContentType::phoneNumber) {}

std::shared_ptr<PhoneFormView> PhoneFormView::make(std::shared_ptr<PhoneTextField> field) {
    auto form = std::make_shared<PhoneFormView>(Private{});
    form->build();
    form->configure(std::nullopt, std::move(field));
    // The flag ring starts clear: the form is neither invalid nor activated yet.
    form->refresh();
    return form;
}

std::shared_ptr<PhoneTextField> PhoneFormView::phoneTextField() const {
    return std::dynamic_pointer_cast<PhoneTextField>(textField());
}

}  // namespace zova
