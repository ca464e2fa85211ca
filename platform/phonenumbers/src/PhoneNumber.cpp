/*
 * Writes country code 39, one leading zero and 612345678 as "+390612345678".
 */
#include "phonenumbers/PhoneNumber.hpp"

namespace phonenumbers {

std::string PhoneNumber::e164() const {
    return "+" + std::to_string(countryCode) + std::string(leadingZeros, '0') +
           std::to_string(nationalNumber);
}

}  // namespace phonenumbers
