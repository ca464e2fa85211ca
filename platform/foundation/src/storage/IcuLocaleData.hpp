#pragma once

#include <string>
#include <string_view>

namespace foundation::storage {

// ICU's plural category ("one", "few" …) of `count` in the language of `languageTag`.
std::string icuPluralCategory(std::string_view languageTag, double count);
// The decimal separator of the locale (",", "."), "." when ICU does not know it.
std::string icuDecimalSeparator(std::string_view localeIdentifier);

}  // namespace foundation::storage
