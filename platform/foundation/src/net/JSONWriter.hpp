#pragma once

#include "foundation/JSONValue.hpp"

#include <string>

namespace foundation::detail {

// Appends the JSON text of `value` to `out`; false (with `out` partly written) when a number
// is not finite.
bool writeJSON(const JSONValue& value, const JSONWritingOptions& options, std::string& out);

// Appends `text` as a quoted JSON string.
void writeJSONString(std::string_view text, bool escapeSlashes, std::string& out);

}  // namespace foundation::detail
