#pragma once

#include "ui/CGFloat.hpp"

namespace ui {

// The platform's font weights, lightest first.
enum class UIFontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

// The platform's raw weight values (−0.8 … 0.62), for code that compares or stores them.
constexpr CGFloat rawValue(UIFontWeight weight) {
    switch (weight) {
        case UIFontWeight::ultraLight:
            return -0.8;
        case UIFontWeight::thin:
            return -0.6;
        case UIFontWeight::light:
            return -0.4;
        case UIFontWeight::regular:
            return 0;
        case UIFontWeight::medium:
            return 0.23;
        case UIFontWeight::semibold:
            return 0.3;
        case UIFontWeight::bold:
            return 0.4;
        case UIFontWeight::heavy:
            return 0.56;
        case UIFontWeight::black:
            return 0.62;
    }
    return 0;
}

}  // namespace ui
