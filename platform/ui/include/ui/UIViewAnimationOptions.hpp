/*
 * Packs independent flags in bits 0 to 9, one curve number from bit 16 and one transition number
 * from bit 20 into a single 32-bit value.
 */
#pragma once

#include <cstdint>

#include "ui/OptionSet.hpp"

namespace ui {

// Options of view animations; the curve is one of four (ease in-out when none is given).
enum class UIViewAnimationOptions : std::uint32_t {
    none = 0,
    layoutSubviews = 1 << 0,
    allowUserInteraction = 1 << 1,
    beginFromCurrentState = 1 << 2,
    repeat = 1 << 3,
    autoreverse = 1 << 4,
    overrideInheritedDuration = 1 << 5,
    overrideInheritedCurve = 1 << 6,
    allowAnimatedContent = 1 << 7,
    showHideTransitionViews = 1 << 8,
    overrideInheritedOptions = 1 << 9,
    // Curves are numbers, not flags: easeIn with easeOut gives 1 | 2 = 3, which is linear.
    curveEaseInOut = 0 << 16,
    curveEaseIn = 1 << 16,
    curveEaseOut = 2 << 16,
    curveLinear = 3 << 16,
    // Compare the whole field, bits 20 to 22: transitionCurlUp (3) contains the bits of both
    // transitionFlipFromLeft and transitionFlipFromRight.
    transitionNone = 0 << 20,
    transitionFlipFromLeft = 1 << 20,
    transitionFlipFromRight = 2 << 20,
    transitionCurlUp = 3 << 20,
    transitionCurlDown = 4 << 20,
    transitionCrossDissolve = 5 << 20,
    transitionFlipFromTop = 6 << 20,
    transitionFlipFromBottom = 7 << 20,
};

template <>
struct IsOptionSet<UIViewAnimationOptions> : std::true_type {};

enum class UIViewAnimationCurve { easeInOut, easeIn, easeOut, linear };

}  // namespace ui
