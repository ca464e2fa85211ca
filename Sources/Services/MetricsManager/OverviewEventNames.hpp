#pragma once

#include <string_view>

namespace zova::OverviewEventNames {

// Property names of the session overview's rating event that share a text key's section.
inline constexpr std::string_view setTitle = "set_title";
inline constexpr std::string_view setId = "set_id";

}  // namespace zova::OverviewEventNames
