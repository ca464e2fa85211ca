#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Data.hpp"
#include "foundation/Error.hpp"
#include "foundation/JSONEncoder.hpp"

namespace zova {

// `data` parsed as JSON and written again pretty-printed, each line after `inset`; the parse
// error when it is not JSON.
std::expected<std::optional<std::string>, foundation::Error> prettyPrintedJSONString(
    const foundation::Data& data, std::string_view inset);

// `value` encoded as pretty-printed JSON with sorted keys; empty when it cannot be encoded.
template <class T>
std::string prettyPrintedAsJSON(const T& value) {
    foundation::JSONEncoder encoder;
    encoder.outputFormatting.prettyPrinted = true;
    encoder.outputFormatting.sortedKeys = true;
    auto text = encoder.encodeToString(value);
    return text ? *text : std::string();
}

}  // namespace zova
