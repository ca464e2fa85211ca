#pragma once

#include "foundation/URL.hpp"

namespace ui {

// Hands a web link to the desktop: runs `xdg-open` with the link as its one argument (an
// argument vector, never a shell) and reaps it in the background. Refuses links that are not
// http(s) with a host, or that hold whitespace or control characters.
class DesktopURLOpener {
public:
    static bool open(const foundation::URL& url);
    // Whether `url` is a link `open` would hand on.
    static bool isAcceptable(const foundation::URL& url);
};

}  // namespace ui
