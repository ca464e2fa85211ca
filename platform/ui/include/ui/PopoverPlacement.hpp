#pragma once

#include "ui/CGRect.hpp"
#include "ui/UIPopoverArrowDirection.hpp"

namespace ui {

// What a popover is placed from, all in one coordinate space.
struct PopoverPlacementRequest {
    // The size the content asks for; it is made smaller where the area is smaller.
    CGSize contentSize;
    // What the arrow points at (a zero-size rectangle is a point; null: nothing to point at).
    CGRect source = CGRect::null();
    // Where the whole popover, arrow included, must stay (the safe area less the margins).
    CGRect area;
    UIPopoverArrowDirection permitted = UIPopoverArrowDirection::any;
    // Tried first when permitted; `unknown`: up, down, left, right in that order.
    UIPopoverArrowDirection preferred = UIPopoverArrowDirection::unknown;
    CGFloat arrowLength = 12;
    CGFloat arrowBase = 24;
    CGFloat cornerRadius = 14;
};

// Where the popover goes.
struct PopoverPlacement {
    // The whole popover, arrow included.
    CGRect frame;
    // The content's rectangle (the frame less the arrow's strip), in the same space.
    CGRect contentFrame;
    // `unknown`: no arrow; the popover is centred in the area.
    UIPopoverArrowDirection arrowDirection = UIPopoverArrowDirection::unknown;
    // The arrow's tip, in the same space (meaningless without an arrow).
    CGPoint arrowTip;
};

// Places a popover beside its source: on the first tried side where the content fits whole,
// else on the permitted side with the most room, the content shortened to that room. Along the
// side it is centred on the source and kept inside the area; the arrow points at the middle of
// the part of the source inside the area, never closer to a corner than the corner's radius.
// A source that is null or lies wholly outside the area, or no side with room for the arrow and
// its corners: the popover is centred in the area without an arrow.
PopoverPlacement placePopover(const PopoverPlacementRequest& request);

}  // namespace ui
