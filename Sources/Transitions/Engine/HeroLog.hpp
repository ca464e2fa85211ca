#pragma once

#include <string_view>

namespace zova {

// The engine's one way to say something: a trace line through the app's debug log when one is
// registered (never stored, shown only with `--verbose`); nothing otherwise. The terminal stays
// quiet.
void heroTrace(std::string_view line);

}  // namespace zova
