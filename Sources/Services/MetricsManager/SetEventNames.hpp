#pragma once

#include <string_view>

namespace zova::SetEventNames {

// The set screen's download events, sent by name as the analytics vocabulary spells them.
inline constexpr std::string_view download = "download";
inline constexpr std::string_view downloadRemove = "download_remove";
inline constexpr std::string_view downloadCancel = "download_cancel";

}  // namespace zova::SetEventNames
