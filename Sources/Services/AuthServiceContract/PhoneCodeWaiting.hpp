#pragma once

#include <functional>
#include <string>

#include "Services/AuthServiceContract/AuthTypes.hpp"
#include "foundation/Date.hpp"

namespace zova {

// One texted code the code screen waits for: the form it came from, when it runs out (60 s
// after the number was verified), and what the screen calls with the typed code or to have a
// new code sent (which shows a new waiting value).
struct PhoneCodeWaiting {
    PhoneAuthModel authModel;
    foundation::Date expiration;
    std::function<void(const std::string& code)> onInputCode;
    std::function<void()> onResendCode;
};

}  // namespace zova
