#pragma once

#include <string>
#include <string_view>

namespace ui {

// The platform's own words on screen (stock bar items, the back title, the count-down picker's
// units, the shortcuts link): looked up by their English text in the "System" table of the main
// bundle, so they follow the language the app's own texts use; a table without the word gives
// the English text itself.
std::string systemText(std::string_view english);

}  // namespace ui
