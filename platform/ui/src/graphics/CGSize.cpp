/*
 * Transforms a size as a vector, so translation is left out.
 */
#include "ui/CGSize.hpp"

#include "ui/CGAffineTransform.hpp"

namespace ui {

CGSize CGSize::applying(const CGAffineTransform& t) const {
    return {t.a * width + t.c * height, t.b * width + t.d * height};
}

}  // namespace ui
