#pragma once

#include <string>
#include <string_view>

namespace imageloader::detail {

// The SHA-256 of `text` as 64 lower-case hex digits.
std::string sha256Hex(std::string_view text);

}  // namespace imageloader::detail
