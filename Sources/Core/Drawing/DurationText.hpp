#pragma once

#include <string>

namespace zova {

// "mm:ss", or "hh:mm:ss" from one hour on, of the whole seconds (truncated towards zero).
// A value that is not finite or beyond a 64-bit integer is a programming error.
std::string durationText(double seconds);

}  // namespace zova
