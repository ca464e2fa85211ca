#pragma once

namespace ui {

// The built-in cell layouts: a title with an optional image (defaultStyle), a title with a
// right-aligned value (value1), a small right-aligned title beside the value (value2), or a
// title over a smaller subtitle (subtitle).
enum class UITableViewCellStyle { defaultStyle, value1, value2, subtitle };

}  // namespace ui
