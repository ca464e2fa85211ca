/*
 * Keeps header fields as a list in the order they were added, with names matched without regard to
 * ASCII case. Lookups walk the list, and both set and add change an existing field instead of
 * appending a second one with the same name, so a name occurs at most once.
 */
#include "foundation/HTTPHeaderFields.hpp"

#include <algorithm>

namespace foundation {
namespace {
// Changes only A to Z, so the result does not depend on the locale.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}
}  // namespace

bool equalHeaderNames(std::string_view lhs, std::string_view rhs) {
    // The size check comes first because std::equal reads as many characters from rhs as lhs has.
    return lhs.size() == rhs.size() && std::equal(lhs.begin(), lhs.end(), rhs.begin(),
                                                  [](char a, char b) { return lower(a) == lower(b); });
}

HTTPHeaderFields::HTTPHeaderFields(std::initializer_list<Field> fields) {
    // Going through set means that a name listed twice keeps the later value.
    for (const auto& [name, value] : fields) set(name, value);
}

std::optional<std::string> HTTPHeaderFields::value(std::string_view name) const {
    for (const auto& [field, value] : fields_)
        if (equalHeaderNames(field, name)) return value;
    return std::nullopt;
}

void HTTPHeaderFields::set(std::string_view name, std::optional<std::string_view> value) {
    const auto it = std::find_if(fields_.begin(), fields_.end(),
                                 [&](const Field& field) { return equalHeaderNames(field.first, name); });
    // No value removes the field, while an empty string keeps it with an empty value. Replacing
    // keeps the field's position and the spelling of its first name.
    if (!value) {
        if (it != fields_.end()) fields_.erase(it);
        return;
    }
    if (it != fields_.end())
        it->second = std::string(*value);
    else
        fields_.emplace_back(std::string(name), std::string(*value));
}

void HTTPHeaderFields::add(std::string_view name, std::string_view value) {
    const auto it = std::find_if(fields_.begin(), fields_.end(),
                                 [&](const Field& field) { return equalHeaderNames(field.first, name); });
    if (it == fields_.end())
        fields_.emplace_back(std::string(name), std::string(value));
    else
        it->second += ", " + std::string(value);
}

bool operator==(const HTTPHeaderFields& lhs, const HTTPHeaderFields& rhs) {
    if (lhs.size() != rhs.size()) return false;
    // Lowering the names and sorting makes the order of fields and the case of names irrelevant;
    // values must still match exactly.
    auto normalised = [](const HTTPHeaderFields& fields) {
        std::vector<HTTPHeaderFields::Field> result;
        for (const auto& [name, value] : fields) result.emplace_back(lowered(name), value);
        std::sort(result.begin(), result.end());
        return result;
    };
    return normalised(lhs) == normalised(rhs);
}

}  // namespace foundation
