#pragma once

#include <optional>

#include "ui/CGFloat.hpp"

namespace zova {

// The side of `from` the bubble is shown on; `none` centres it on `from` without an arrow.
enum class PopViewDirection { up, down, left, right, none };
enum class PopViewEntranceAnimation { scale, transition, fadeIn, custom, none };
enum class PopViewExitAnimation { scale, fadeOut, custom, none };

// The repeating attention animation while the bubble is shown; absent payloads take the
// defaults (bounce 8, float 8 and 8, pulse 1.1).
struct PopViewActionAnimation {
    enum class Kind { bounce, float_, pulse, none };
    Kind kind = Kind::none;
    std::optional<ui::CGFloat> first;   // bounce distance, float x offset, pulse scale
    std::optional<ui::CGFloat> second;  // float y offset

    static PopViewActionAnimation bounce(std::optional<ui::CGFloat> distance = std::nullopt) {
        return {Kind::bounce, distance, std::nullopt};
    }
    static PopViewActionAnimation floating(std::optional<ui::CGFloat> x = std::nullopt,
                                           std::optional<ui::CGFloat> y = std::nullopt) {
        return {Kind::float_, x, y};
    }
    static PopViewActionAnimation pulse(std::optional<ui::CGFloat> scale = std::nullopt) {
        return {Kind::pulse, scale, std::nullopt};
    }
    static PopViewActionAnimation none() { return {}; }
};

}  // namespace zova
