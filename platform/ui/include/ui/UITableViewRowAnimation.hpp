#pragma once

namespace ui {

// How inserted, deleted and reloaded rows and sections come and go in a batch update. The
// raw values are the platform's; `automatic` lets the table pick (it fades).
enum class UITableViewRowAnimation {
    fade = 0,
    right = 1,
    left = 2,
    top = 3,
    bottom = 4,
    none = 5,
    middle = 6,
    automatic = 100,
};

}  // namespace ui
