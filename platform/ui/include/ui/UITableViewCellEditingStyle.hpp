#pragma once

namespace ui {

// The editing control a row offers.
enum class UITableViewCellEditingStyle { none, deleteStyle, insertStyle };

}  // namespace ui
