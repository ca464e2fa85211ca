/*
 * Names the edges, sizes, centres and baselines that constraints relate, the relations between
 * them, and the two axes.
 */
#pragma once

namespace ui {

enum class NSLayoutAttribute {
    notAnAttribute,
    left,
    right,
    top,
    bottom,
    leading,
    trailing,
    width,
    height,
    centerX,
    centerY,
    lastBaseline,
    firstBaseline,
};

enum class NSLayoutRelation { lessThanOrEqual, equal, greaterThanOrEqual };

enum class NSLayoutConstraintAxis { horizontal, vertical };

}  // namespace ui
