#pragma once

#include <cstdint>
#include <string>

namespace phonenumbers {

// A parsed number: its country calling code and national significant number. The national
// number is an integer, so the leading zeros some plans keep after the calling code (Italy's
// "+39 06 …") are counted apart and belong to the number.
struct PhoneNumber {
    std::uint32_t countryCode = 0;
    std::uint64_t nationalNumber = 0;
    std::uint8_t leadingZeros = 0;

    // "+", the calling code, the leading zeros and the national number, without separators.
    std::string e164() const;
    friend bool operator==(const PhoneNumber&, const PhoneNumber&) = default;
};

}  // namespace phonenumbers
