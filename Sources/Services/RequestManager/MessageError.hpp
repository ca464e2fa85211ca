#pragma once

#include <string>

#include "foundation/Error.hpp"

namespace zova {

// An error that carries only a text: domain "default", code 999, the text as its description.
inline constexpr const char* kMessageErrorDomain = "default";
inline constexpr long kMessageErrorCode = 999;

foundation::Error makeMessageError(std::string message);

}  // namespace zova
