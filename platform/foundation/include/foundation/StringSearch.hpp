#pragma once

// Finding and replacing text inside UTF-8 text. Comparison is by scalar values (no
// normalisation: precomposed "é" and e plus a combining accent differ); `caseInsensitive`
// folds case in every script. Ranges are UTF-8 byte offsets, always on character boundaries.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/NSRange.hpp"
#include "foundation/OptionSet.hpp"

namespace foundation {

enum class StringCompareOptions : unsigned {
    caseInsensitive = 1u << 0,
    backwards = 1u << 2,  // the last occurrence
    anchored = 1u << 3,   // only at the start (the end when backwards)
};

// The first (or last) occurrence of `target` within `range` of `text` (the whole text by
// default); not found for an empty target, as the platform answers.
NSRange rangeOfString(std::string_view text, std::string_view target,
                      OptionSet<StringCompareOptions> options = {},
                      std::optional<NSRange> range = std::nullopt);
bool containsString(std::string_view text, std::string_view target,
                    OptionSet<StringCompareOptions> options = {});
// Every occurrence, left to right and not overlapping, replaced.
std::string replacingOccurrences(std::string_view text, std::string_view target, std::string_view replacement,
                                 OptionSet<StringCompareOptions> options = {});

}  // namespace foundation
