#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/CodingTraits.hpp"

namespace zova::AppDomain {

// A person's gender; the raw value is the case name.
enum class Gender { male, female };

std::string_view rawValue(Gender value);
// Exact match of a raw value; nothing for any other text.
std::optional<Gender> genderFromRawValue(std::string_view text);

}  // namespace zova::AppDomain

template <>
struct foundation::RawValueCoding<zova::AppDomain::Gender> {
    using RawValue = std::string;
    static std::optional<zova::AppDomain::Gender> fromRawValue(const std::string& raw) {
        return zova::AppDomain::genderFromRawValue(raw);
    }
    static std::string rawValue(zova::AppDomain::Gender value) {
        return std::string(zova::AppDomain::rawValue(value));
    }
};

template <>
struct std::hash<zova::AppDomain::Gender> {
    std::size_t operator()(zova::AppDomain::Gender value) const noexcept {
        return std::hash<std::string_view>{}(zova::AppDomain::rawValue(value));
    }
};
