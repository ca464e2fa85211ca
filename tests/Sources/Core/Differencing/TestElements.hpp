#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace differencing::testing {

// A list element identified by a letter whose content is a version number: "C'" is C with
// changed content.
struct Letter {
    char id = 0;
    int version = 0;

    char differenceIdentifier() const { return id; }
    bool isContentEqual(const Letter& other) const { return version == other.version; }
    bool operator==(const Letter&) const = default;
    std::string description() const {
        return std::string(1, id) + std::string(static_cast<std::size_t>(version), '\'');
    }
};

// "A B C'" -> A, B, and C at version 1.
inline std::vector<Letter> letters(std::string_view text) {
    std::vector<Letter> result;
    for (const char character : text) {
        if (character == ' ') continue;
        if (character == '\'') {
            ++result.back().version;
        } else {
            result.push_back(Letter{character, 0});
        }
    }
    return result;
}

// An identifier whose hash is the same for every value: matching must fall back to `==`.
struct CollidingKey {
    int value = 0;
    auto operator<=>(const CollidingKey&) const = default;
};

}  // namespace differencing::testing

template <>
struct std::hash<differencing::testing::CollidingKey> {
    std::size_t operator()(const differencing::testing::CollidingKey&) const noexcept { return 7; }
};
