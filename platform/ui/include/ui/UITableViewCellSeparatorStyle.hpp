#pragma once

namespace ui {

// Whether rows are divided by a hairline.
enum class UITableViewCellSeparatorStyle { none, singleLine, singleLineEtched };

}  // namespace ui
