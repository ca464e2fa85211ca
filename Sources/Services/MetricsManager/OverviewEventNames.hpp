#pragma once

#include <string_view>

namespace zova::OverviewEventNames {

// Property names of the session overview's rating event that share a text key's section.
inline constexpr std::string_view setTitle = "set_title";
inline constexpr std::string_view setId = "set_id";
// Sent once the session's conclusion is up, straight to the analytics SDK.
inline constexpr std::string_view conclusionShown = "conclusion_shown";

}  // namespace zova::OverviewEventNames
