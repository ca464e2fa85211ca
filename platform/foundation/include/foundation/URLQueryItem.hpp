#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace foundation {

// One "name=value" pair of a query, decoded. A value of nothing is a name without "=".
struct URLQueryItem {
    std::string name;
    std::optional<std::string> value;

    friend bool operator==(const URLQueryItem&, const URLQueryItem&) = default;
};

}  // namespace foundation

template <>
struct std::hash<foundation::URLQueryItem> {
    std::size_t operator()(const foundation::URLQueryItem& item) const noexcept {
        const auto name = std::hash<std::string>{}(item.name);
        const auto value = item.value ? std::hash<std::string>{}(*item.value) : 0x9e3779b9u;
        return name ^ (value + 0x9e3779b97f4a7c15ull + (name << 6) + (name >> 2));
    }
};
