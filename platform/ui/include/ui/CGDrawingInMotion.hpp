#pragma once

namespace ui {

class CGContext;

// Marks what is painted from now on, until the graphics state is restored, as moving: a running
// animation carries it across the screen or changes its size, and the frame is gone a refresh
// later. Images drawn scaled are then resampled bilinearly instead of with the context's
// interpolation quality (which, shrinking an image, weighs every source pixel it covers, many
// times the cost). Nearest-pixel and low quality stay as they are; drawing at rest is untouched.
void CGContextSetDrawingInMotion(CGContext& context, bool inMotion);
bool CGContextIsDrawingInMotion(const CGContext& context);

}  // namespace ui
