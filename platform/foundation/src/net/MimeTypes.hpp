#pragma once

#include <string>
#include <string_view>

namespace foundation::detail {

// The content type for a file name's extension ("application/octet-stream" when unknown).
std::string mimeTypeForPathExtension(std::string_view extension);

}  // namespace foundation::detail
