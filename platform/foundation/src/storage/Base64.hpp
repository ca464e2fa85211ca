#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Data.hpp"

namespace foundation::storage {

// Standard base64 with padding, as property lists store data.
std::string base64Encode(const Data& data);
// Ignores white space (property lists wrap long data); nothing for any other stray character.
std::optional<Data> base64Decode(std::string_view text);

}  // namespace foundation::storage
