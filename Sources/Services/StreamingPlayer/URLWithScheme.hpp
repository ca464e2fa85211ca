#pragma once

#include <optional>
#include <string_view>

#include "foundation/URL.hpp"

namespace zova {

// `url` with its scheme replaced by `scheme`, everything else as written (host, port, path,
// query, fragment). Nothing when the address cannot be taken apart and put back together as the
// same address (an encoded "/" inside a path segment would become a separator), or when the new
// scheme makes no valid address (an empty scheme, one starting with a digit or holding a space
// or a "/").
std::optional<foundation::URL> withScheme(const foundation::URL& url, std::string_view scheme);

}  // namespace zova
