#pragma once

#include <optional>
#include <string_view>

#include "foundation/Decoder.hpp"

namespace zova::AppDomain {

// The two reads every strict record is made of, so a decoder reads as its field table:
//   if (!required(c, "id", id, error) || !optional(c, "subtitle", subtitle, error)) fail
// `required`: absent, null or the wrong type fails. `optional`: absent or null gives none, a
// present value of the wrong type fails. On failure the error is kept and false returned.
template <class T>
bool required(const foundation::KeyedDecodingContainer& container, std::string_view key, T& out,
              std::optional<foundation::DecodingError>& error) {
    auto value = container.decode<T>(key);
    if (!value) {
        error = std::move(value.error());
        return false;
    }
    out = std::move(*value);
    return true;
}

template <class T>
bool optional(const foundation::KeyedDecodingContainer& container, std::string_view key,
              std::optional<T>& out, std::optional<foundation::DecodingError>& error) {
    auto value = container.decodeIfPresent<T>(key);
    if (!value) {
        error = std::move(value.error());
        return false;
    }
    out = std::move(*value);
    return true;
}

}  // namespace zova::AppDomain
