#pragma once

// Conversions between this library's values and libphonenumber's, for the sources of this
// folder only.
#include <phonenumbers/logger.h>
#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

#include "phonenumbers/PhoneNumber.hpp"

namespace phonenumbers::detail {

namespace lib = ::i18n::phonenumbers;

// The library's utility, with its log lines silenced (the terminal stays quiet).
const lib::PhoneNumberUtil& library();
PhoneNumber fromLibrary(const lib::PhoneNumber& number);
lib::PhoneNumber toLibrary(const PhoneNumber& number);

}  // namespace phonenumbers::detail
