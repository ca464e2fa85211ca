/*
 * Lists the ways overlong lines wrap or get cut, and picks out those that truncate.
 */
#pragma once

namespace ui {

enum class NSLineBreakMode {
    byWordWrapping,
    byCharWrapping,
    byClipping,
    byTruncatingHead,
    byTruncatingTail,
    byTruncatingMiddle
};

// False for byClipping as well as both wrapping modes.
constexpr bool isTruncating(NSLineBreakMode mode) {
    return mode == NSLineBreakMode::byTruncatingHead || mode == NSLineBreakMode::byTruncatingTail ||
           mode == NSLineBreakMode::byTruncatingMiddle;
}

}  // namespace ui
