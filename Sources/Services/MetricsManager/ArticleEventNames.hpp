#pragma once

#include <string_view>

namespace zova::ArticleEventNames {

// The article reader's analytics events, sent by name as the analytics vocabulary spells them.
inline constexpr std::string_view shown = "article_shown";
inline constexpr std::string_view close = "article_close";

}  // namespace zova::ArticleEventNames
