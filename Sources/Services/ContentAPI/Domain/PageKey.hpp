#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/CodingTraits.hpp"

namespace zova::AppDomain {

// The pages the screens look up by key; the raw value is the case name. Read, never written.
enum class PageKey { home, sounds, sleep, library, alcohol, smoking, gambling };

std::string_view rawValue(PageKey value);
// Exact match of a raw value; nothing for any other text.
std::optional<PageKey> pageKeyFromRawValue(std::string_view text);

}  // namespace zova::AppDomain

template <>
struct foundation::RawValueCoding<zova::AppDomain::PageKey> {
    using RawValue = std::string;
    static std::optional<zova::AppDomain::PageKey> fromRawValue(const std::string& raw) {
        return zova::AppDomain::pageKeyFromRawValue(raw);
    }
    static std::string rawValue(zova::AppDomain::PageKey value) {
        return std::string(zova::AppDomain::rawValue(value));
    }
};

template <>
struct std::hash<zova::AppDomain::PageKey> {
    std::size_t operator()(zova::AppDomain::PageKey value) const noexcept {
        return std::hash<std::string_view>{}(zova::AppDomain::rawValue(value));
    }
};
