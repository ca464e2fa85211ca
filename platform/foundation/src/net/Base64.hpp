#pragma once

#include "foundation/Data.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace foundation::detail {

// Standard Base64 with padding, as `Data` is written in JSON.
std::string base64Encoded(const Data& data);
// Nothing for text that is not padded standard Base64.
std::optional<Data> base64Decoded(std::string_view text);

}  // namespace foundation::detail
