#pragma once

namespace ui {

// Whether a highlighted or selected cell shows its selected background; `none` keeps its look.
enum class UITableViewCellSelectionStyle { none, blue, gray, defaultStyle };

}  // namespace ui
