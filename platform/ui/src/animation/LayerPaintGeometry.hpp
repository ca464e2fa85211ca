#pragma once

#include <optional>

#include "ui/CATransform3D.hpp"
#include "ui/CGAffineTransform.hpp"
#include "ui/CGRect.hpp"

namespace ui {

class CALayer;

// Internal to the layer renderer: the geometry that painting a layer tree shares.

// The affine transform closest to a 3-D one over `bounds`: it maps the centre and the
// midpoints of the right and bottom edges where the projection puts them.
std::optional<CGAffineTransform> flattened(const CATransform3D& m, const CGRect& bounds);

// Where the layer and its sublayers can paint, in its own space; infinite where that cannot
// be known from the model (something in the subtree animates, or a shape reaches past it).
CGRect cullingExtent(const CALayer& layer);

}  // namespace ui
