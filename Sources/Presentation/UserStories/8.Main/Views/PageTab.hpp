#pragma once

#include <optional>
#include <string_view>

namespace zova {

// The catalogue pages a page collection can show by tab index; `none` for a key that is none
// of them.
enum class PageTab { home, sounds, sleep, library, alcohol, smoking, gambling, none };

std::string_view pageTabKey(PageTab tab);
// The tab of a page key; `none` for any other text.
PageTab pageTabFromKey(std::string_view key);
// The tab at a page-key index (0 "home" … 6 "gambling"); none outside.
std::optional<PageTab> pageTabAt(int index);

}  // namespace zova
