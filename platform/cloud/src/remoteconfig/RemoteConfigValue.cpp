/*
 * Reads one stored text as a number, a flag or JSON, working from text_ afresh on each call. Text
 * that does not fit gives 0, false or nothing instead of an error.
 */
#include "cloud/RemoteConfigValue.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

namespace cloud {

double RemoteConfigValue::numberValue() const {
    std::string_view text = text_;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars takes a minus sign but rejects a leading plus, so "+5" would otherwise read
    // as 0.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" stops at the "a" and gives 0, as do empty text and a
    // number out of range.
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

bool RemoteConfigValue::boolValue() const {
    std::string lower = text_;
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 6> truthy{"1", "true", "t", "yes", "y", "on"};
    return std::ranges::find(truthy, lower) != truthy.end();
}

std::optional<foundation::JSONValue> RemoteConfigValue::jsonValue() const {
    auto parsed = foundation::JSONValue::parse(text_);
    if (!parsed) return std::nullopt;
    return std::move(*parsed);
}

}  // namespace cloud
