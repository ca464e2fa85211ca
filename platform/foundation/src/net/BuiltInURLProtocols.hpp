#pragma once

#include "foundation/URLProtocolClass.hpp"

#include <memory>
#include <vector>

namespace foundation::detail {

// The ways of loading every session has after its configuration's and the registered ones:
// http and https over libcurl, "file" URLs and "zova-resource" app resources.
const std::vector<std::shared_ptr<URLProtocolClass>>& builtInURLProtocolClasses();

}  // namespace foundation::detail
