#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace reactive {

// Names one observed property of an observable object (the platform's key path). Made only from
// a string literal, so the name outlives every registration that refers to it:
//   static constexpr reactive::PropertyKey isLoggedIn{"isLoggedIn"};
class PropertyKey {
public:
    template <std::size_t N>
    consteval PropertyKey(const char (&name)[N]) : name_(name, N - 1) {}

    constexpr std::string_view name() const { return name_; }
    constexpr bool operator==(const PropertyKey& other) const { return name_ == other.name_; }

private:
    std::string_view name_;
};

}  // namespace reactive

template <>
struct std::hash<reactive::PropertyKey> {
    std::size_t operator()(const reactive::PropertyKey& key) const noexcept {
        return std::hash<std::string_view>{}(key.name());
    }
};
